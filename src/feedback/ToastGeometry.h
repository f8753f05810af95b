#pragma once
// Where a toast goes: centred horizontally on its screen with its top edge 50 points below the
// top of the screen. All values are points (logical pixels) in global coordinates.
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QSize>

namespace quarlo {

namespace ToastGeometry {

inline constexpr int topOffset = 50;

// The toast's own rectangle on a screen whose geometry is `screen`.
QRect toastRect(const QRect &screen, const QSize &toastSize);

// The window that holds a toast drawn with `shadowMargins` of room around it: the toast keeps
// its place and the window grows around it.
QRect windowRect(const QRect &screen, const QSize &toastSize, const QMargins &shadowMargins);

// The screen a toast appears on: the one under the pointer (where a capture ends), else the
// primary screen, else the first one; null when there is none.
QScreen *toastScreen();

} // namespace ToastGeometry

} // namespace quarlo
