#pragma once
// The interactive toast: an icon, a message and an Edit button on the glass card. It accepts the
// mouse; the button brightens while the pointer is over it and a click on it calls onEdit.
#include "feedback/ToastWindow.h"
#include <functional>

namespace quarlo {

class InteractiveToastView : public ToastWindow {
    Q_OBJECT
public:
    InteractiveToastView(const QString &message, const QString &icon, std::function<void()> onEdit);

    QString message() const { return m_message; }
    QString icon() const { return m_icon; }
    bool isHovered() const { return m_hovered; }
    // The button's fill opacity as drawn now (0.05 at rest, 0.10 under the pointer, animated).
    qreal buttonFill() const { return m_fill; }
    // The Edit button in window coordinates.
    QRect buttonGeometry() const;

protected:
    void paintContent(QPainter &painter) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void setHovered(bool hovered);

    QString m_message;
    QString m_icon;
    QString m_editText;
    std::function<void()> m_onEdit;
    QVariantAnimation m_hoverAnimation;
    qreal m_fill;
    bool m_hovered = false;
    bool m_pressed = false;
};

} // namespace quarlo
