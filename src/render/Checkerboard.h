#pragma once
// The on-screen marker of transparency: two light greys in squares of `squarePixels`, the first
// (lighter) square at the image's top-left corner. Never part of an export.
#include <QImage>

namespace quarlo {

inline constexpr quint32 checkerboardLight = 0xffebebebu;
inline constexpr quint32 checkerboardDark = 0xffc8c8c8u;

// Overwrites the whole image (Format_ARGB32_Premultiplied); squares smaller than a pixel are
// drawn one pixel wide.
void fillCheckerboard(QImage &image, double squarePixels);

} // namespace quarlo
