#pragma once
// Reduction through a proper low-pass filter: every output pixel is a tent-weighted mean of the
// source pixels within one output pixel's width (at least 1.5 source pixels) of its centre. Bilinear
// sampling alone (which Qt's smooth scaling uses for reductions down to one half) aliases, so
// fine regular detail such as text and one-pixel lines beats into moire; the tent keeps it to a
// faint even grey.
#include <QImage>

namespace quarlo {

// `image` (any format; worked on premultiplied) at `size`, in Format_ARGB32_Premultiplied, or
// Format_RGB32 for an opaque source. Null for an empty size or an allocation failure. An axis that
// grows instead is sampled bilinearly.
QImage reducedImage(const QImage &image, QSize size);

} // namespace quarlo
