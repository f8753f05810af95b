#pragma once
// Paints a gradient recipe into a rectangle the way the canvas does (linear by unit points,
// radial to 0.7 of the longer side, angular clockwise from the right with the seam closed),
// without colour adjustments, blur or noise: what a preset swatch shows.
#include "style/SimpleGradientConfig.h"
#include <QRectF>

class QPainter;

void paintSwatchGradient(QPainter &painter, const QRectF &rect, const SimpleGradientConfig &recipe);
