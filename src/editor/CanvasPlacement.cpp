#include "editor/CanvasPlacement.h"

namespace quarlo {

namespace CanvasPlacement {

QPointF compositionCentre(QSizeF area, SizeD pan) {
    return {area.width() / 2 + columnShift + pan.width, area.height() / 2 + toolbarShift + pan.height};
}

QRectF compositionRect(QSizeF area, SizeD pan, QSizeF compositionPoints, double zoomPercent) {
    const double zoom = zoomPercent / 100;
    const QSizeF size(compositionPoints.width() * zoom, compositionPoints.height() * zoom);
    const QPointF centre = compositionCentre(area, pan);
    return {centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height()};
}

QPointF toCanvasPoint(QPointF areaPoint, const QRectF &compositionRect, double zoomPercent) {
    const double zoom = zoomPercent / 100;
    if (zoom <= 0)
        return {};
    return (areaPoint - compositionRect.topLeft()) / zoom;
}

} // namespace CanvasPlacement

} // namespace quarlo
