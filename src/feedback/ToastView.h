#pragma once
// The plain toast: an icon and a message on the glass card. It ignores the mouse, so clicks reach
// the window below.
#include "feedback/ToastWindow.h"

namespace quarlo {

class ToastView : public ToastWindow {
    Q_OBJECT
public:
    // `message` is already localized; `icon` is a symbol name.
    ToastView(const QString &message, const QString &icon);

    QString message() const { return m_message; }
    QString icon() const { return m_icon; }

protected:
    void paintContent(QPainter &painter) override;

private:
    QString m_message;
    QString m_icon;
};

} // namespace quarlo
