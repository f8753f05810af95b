#pragma once
// Draws a gradient recipe into a rectangle: linear in unit coordinates stretched with the
// rectangle, radial from the centre to 0.7 x max(w, h) (the last colour continues beyond),
// angular clockwise from pointing right with the first colour appended so the seam does not jump.
// Stops are evenly spaced and interpolated in sRGB. No colour adjustments, blur or noise: the
// canvas adds those; the gradient editor's swatches use this as it stands.
#include "style/RgbaColor.h"
#include "style/SimpleGradientConfig.h"
#include <QPainter>
#include <QRectF>
#include <vector>

namespace quarlo {

void drawGradient(QPainter &painter, const QRectF &rect, const SimpleGradientConfig &config);

// Fills `rect` with `colors`: one colour flat, several as an even linear gradient from the
// top-left corner to the bottom-right corner. Nothing for an empty list.
void drawColorSource(QPainter &painter, const QRectF &rect, const std::vector<RgbaColor> &colors);

} // namespace quarlo
