#pragma once
// The canvas's final clip: everything outside the continuous rounded rectangle of the whole image
// becomes transparent, antialiased at the curve. Only the corner squares are touched.
#include <QImage>

namespace quarlo {

// In place on Format_ARGB32_Premultiplied; `radiusPixels` <= 0 leaves the image as it is.
void clipToRoundedCanvas(QImage &image, double radiusPixels);

} // namespace quarlo
