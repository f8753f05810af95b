#include "feedback/ToastView.h"

#include <QFontMetrics>
#include <QPainter>

namespace quarlo {

namespace {
constexpr int kIconSize = 16;
// A longer message (a failure that says what to install) wraps instead of running off the screen.
constexpr int kMaxMessageWidth = 520;
constexpr int kMessageFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
QFont messageFont() {
    return ToastWindow::toastFont(13, QFont::Medium);
}
} // namespace

ToastView::ToastView(const QString &message, const QString &icon)
    : ToastWindow(message, false)
    , m_message(message)
    , m_icon(icon) {
    const QFontMetrics metrics(messageFont());
    setToastLayout(plainToastLayout(
        QSize(kIconSize, kIconSize),
        metrics.boundingRect(QRect(0, 0, kMaxMessageWidth, 0), kMessageFlags, message).size()));
}

void ToastView::paintContent(QPainter &painter) {
    const QColor foreground = GlassEffectModifier().foreground();
    paintSymbol(painter, m_icon, toastLayout().icon, foreground);
    painter.setFont(messageFont());
    painter.setPen(foreground);
    painter.drawText(toastLayout().message, kMessageFlags, m_message);
}

} // namespace quarlo
