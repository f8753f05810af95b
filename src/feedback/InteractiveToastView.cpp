#include "feedback/InteractiveToastView.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace quarlo {

namespace {
constexpr int kIconSize = 14;
constexpr int kButtonIconSize = 12;
constexpr qreal kRestFill = 0.05;
constexpr qreal kHoverFill = 0.10;
const QString kEditSymbol = QStringLiteral("pencil.and.scribble");

QFont messageFont() {
    return ToastWindow::toastFont(13, QFont::Medium);
}
QFont buttonFont() {
    return ToastWindow::toastFont(12, QFont::DemiBold);
}
} // namespace

InteractiveToastView::InteractiveToastView(const QString &message, const QString &icon,
                                           std::function<void()> onEdit)
    : ToastWindow(message, true)
    , m_message(message)
    , m_icon(icon)
    //% "Edit"
    , m_editText(qtTrId("Edit"))
    , m_onEdit(std::move(onEdit))
    , m_fill(kRestFill) {
    setMouseTracking(true);
    const QFontMetrics messageMetrics(messageFont());
    const QFontMetrics buttonMetrics(buttonFont());
    setToastLayout(
        interactiveToastLayout(QSize(kIconSize, kIconSize),
                               QSize(messageMetrics.horizontalAdvance(message), messageMetrics.height()),
                               QSize(kButtonIconSize, kButtonIconSize),
                               QSize(buttonMetrics.horizontalAdvance(m_editText), buttonMetrics.height())));

    m_hoverAnimation.setDuration(150);
    m_hoverAnimation.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&m_hoverAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_fill = value.toReal();
        update();
    });
}

QRect InteractiveToastView::buttonGeometry() const {
    return toastLayout().button.translated(cardOrigin());
}

void InteractiveToastView::paintContent(QPainter &painter) {
    const ToastLayout &layout = toastLayout();
    paintSymbol(painter, m_icon, layout.icon, Qt::white);
    painter.setFont(messageFont());
    painter.setPen(Qt::white);
    painter.drawText(layout.message, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_message);

    const QRectF button = QRectF(layout.button).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(button, 6, 6);
    painter.fillPath(shape, QColor::fromRgbF(1, 1, 1, float(m_fill)));
    painter.strokePath(shape, QPen(QColor::fromRgbF(1, 1, 1, 0.2f), 1));

    const QColor label = QColor::fromRgbF(1, 1, 1, 0.9f);
    paintSymbol(painter, kEditSymbol, layout.buttonIcon, label);
    painter.setFont(buttonFont());
    painter.setPen(label);
    painter.drawText(layout.buttonText, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_editText);
}

void InteractiveToastView::setHovered(bool hovered) {
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    m_hoverAnimation.stop();
    m_hoverAnimation.setStartValue(m_fill);
    m_hoverAnimation.setEndValue(hovered ? kHoverFill : kRestFill);
    m_hoverAnimation.start();
}

void InteractiveToastView::mouseMoveEvent(QMouseEvent *event) {
    setHovered(buttonGeometry().contains(event->position().toPoint()));
}

void InteractiveToastView::leaveEvent(QEvent *) {
    setHovered(false);
    m_pressed = false;
}

void InteractiveToastView::mousePressEvent(QMouseEvent *event) {
    m_pressed = event->button() == Qt::LeftButton && buttonGeometry().contains(event->position().toPoint());
}

void InteractiveToastView::mouseReleaseEvent(QMouseEvent *event) {
    // Like a push button: the click counts when it ends on the button it started on.
    const bool clicked = m_pressed && event->button() == Qt::LeftButton &&
                         buttonGeometry().contains(event->position().toPoint());
    m_pressed = false;
    if (clicked && m_onEdit)
        m_onEdit();
}

} // namespace quarlo
