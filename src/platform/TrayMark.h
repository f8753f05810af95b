#pragma once
// The tray icon's picture: a filled rounded square in a mid blue with a light "q" glyph. It needs
// no knowledge of the panel: the blue stands out from black, dark grey and white panels alike
// (contrast at least 3:1 against each, from black to #dedede and white), and the glyph stands
// out from the blue (over 4:1).
//
// Also the rule that places the tray menu beside the panel instead of under the pointer.
#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace quarlo {

namespace TrayMark {

inline const QColor fill = QColor(0x33, 0x73, 0xec);
inline const QColor glyph = QColor(0xff, 0xff, 0xff);

// The mark drawn into a square of `pixels` device pixels, transparent outside the rounded square.
QImage render(int pixels);

// The mark in the sizes trays ask for (16 ... 256 px); larger requests are scaled from 256.
QIcon icon();

// The WCAG contrast ratio of two opaque colours (1 = the same luminance ... 21 = black on white).
double contrastRatio(const QColor &a, const QColor &b);

// Where the tray menu's top-left corner goes: against the icon on the side away from the screen
// edge the icon sits at, outside the panel (the screen's available area starts past it), kept on
// the screen. None when the tray reports no icon geometry (then the pointer is the place).
std::optional<QPoint> menuPosition(const QRect &icon, const QSize &menu, const QRect &screen,
                                   const QRect &available);

} // namespace TrayMark

} // namespace quarlo
