#include "feedback/ToastView.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
constexpr int kIconSize = 16;
QFont messageFont() {
    return ToastWindow::toastFont(13, QFont::Medium);
}
} // namespace

ToastView::ToastView(const QString &message, const QString &icon)
    : ToastWindow(message, false)
    , m_message(message)
    , m_icon(icon) {
    const QFontMetrics metrics(messageFont());
    setToastLayout(plainToastLayout(QSize(kIconSize, kIconSize),
                                    QSize(metrics.horizontalAdvance(message), metrics.height())));
}

void ToastView::paintContent(QPainter &painter) {
    const QColor foreground = GlassEffectModifier().foreground();
    paintSymbol(painter, m_icon, toastLayout().icon, foreground);
    painter.setFont(messageFont());
    painter.setPen(foreground);
    painter.drawText(toastLayout().message, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_message);
}
