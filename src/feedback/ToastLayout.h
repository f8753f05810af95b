#pragma once
// Where the parts of a toast go, in points relative to the toast's top-left corner. Pure: the
// caller measures the icon and text sizes with its fonts.
//   plain:       16 | icon | 10 | message | 16, 12 above and below
//   interactive: 16 | icon | 8 | message | 12 | Edit button | 16, 10 above and below; the button
//                holds 10 | pencil | 6 | "Edit" | 10, 6 above and below
// Every row centres its items vertically.
#include <QRect>
#include <QSize>

namespace quarlo {

struct ToastLayout {
    QSize size;
    QRect icon;
    QRect message;
    // Empty for a plain toast.
    QRect button;
    QRect buttonIcon;
    QRect buttonText;

    bool operator==(const ToastLayout &) const = default;
};

ToastLayout plainToastLayout(const QSize &icon, const QSize &message);
ToastLayout interactiveToastLayout(const QSize &icon, const QSize &message, const QSize &buttonIcon,
                                   const QSize &buttonText);

} // namespace quarlo
