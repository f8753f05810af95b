#pragma once
// Where the composition sits in the editor's canvas area: scaled by zoom / 100 about its own
// centre, the centre at (W / 2 + 150, H / 2 + 22) plus the pan, so that without a pan it is
// centred in the part of the area the 300-point panel column (whether or not it is shown) and the
// 44-point toolbar strip leave free.
#include "style/ScreenshotStyleConfig.h"
#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace quarlo {

namespace CanvasPlacement {

inline constexpr double columnShift = 150;
inline constexpr double toolbarShift = 22;

QPointF compositionCentre(QSizeF area, SizeD pan);
// The composition's rectangle in area coordinates (points).
QRectF compositionRect(QSizeF area, SizeD pan, QSizeF compositionPoints, double zoomPercent);
// An area point -> canvas points of the composition (inverse of the zoom and placement).
QPointF toCanvasPoint(QPointF areaPoint, const QRectF &compositionRect, double zoomPercent);

} // namespace CanvasPlacement

} // namespace quarlo
