#include "feedback/ToastLayout.h"

#include <algorithm>

namespace quarlo {

namespace {

// A rectangle of `size` at `x`, centred vertically on the row starting at `top` of `height`.
QRect centred(const QSize &size, int x, int top, int height) {
    return QRect(QPoint(x, top + (height - size.height()) / 2), size);
}

} // namespace

ToastLayout plainToastLayout(const QSize &icon, const QSize &message) {
    constexpr int padX = 16, padY = 12, spacing = 10;
    const int rowHeight = std::max(icon.height(), message.height());
    ToastLayout layout;
    layout.icon = centred(icon, padX, padY, rowHeight);
    layout.message = centred(message, layout.icon.right() + 1 + spacing, padY, rowHeight);
    layout.size = QSize(layout.message.right() + 1 + padX, padY + rowHeight + padY);
    return layout;
}

ToastLayout interactiveToastLayout(const QSize &icon, const QSize &message, const QSize &buttonIcon,
                                   const QSize &buttonText) {
    constexpr int padX = 16, padY = 10, innerSpacing = 8, outerSpacing = 12;
    constexpr int buttonPadX = 10, buttonPadY = 6, buttonSpacing = 6;
    const int labelHeight = std::max(buttonIcon.height(), buttonText.height());
    const QSize button(buttonPadX + buttonIcon.width() + buttonSpacing + buttonText.width() + buttonPadX,
                       buttonPadY + labelHeight + buttonPadY);
    const int rowHeight = std::max({icon.height(), message.height(), button.height()});

    ToastLayout layout;
    layout.icon = centred(icon, padX, padY, rowHeight);
    layout.message = centred(message, layout.icon.right() + 1 + innerSpacing, padY, rowHeight);
    layout.button = centred(button, layout.message.right() + 1 + outerSpacing, padY, rowHeight);
    const int labelTop = layout.button.top() + buttonPadY;
    layout.buttonIcon = centred(buttonIcon, layout.button.left() + buttonPadX, labelTop, labelHeight);
    layout.buttonText =
        centred(buttonText, layout.buttonIcon.right() + 1 + buttonSpacing, labelTop, labelHeight);
    layout.size = QSize(layout.button.right() + 1 + padX, padY + rowHeight + padY);
    return layout;
}

} // namespace quarlo
