#include "editor/ZoomRules.h"

#include <algorithm>
#include <cmath>

namespace quarlo {

namespace ZoomRules {

double zoomedIn(double zoom) {
    return std::min(zoom * step, maxZoom);
}

double zoomedOut(double zoom) {
    return std::max(zoom / step, minZoom);
}

double magnified(double zoom, double factor) {
    // A NaN factor (a broken gesture report) leaves the zoom alone.
    if (!std::isfinite(factor))
        return zoom;
    return std::clamp(zoom * factor, minZoom, maxZoom);
}

SizeD availableFitArea(SizeD canvasSize) {
    return {std::max(canvasSize.width - 344 - 40, 200.0), std::max(canvasSize.height - 60, 200.0)};
}

double fitZoom(SizeD canvasSize, QSizeF canvasPoints) {
    const SizeD available = availableFitArea(canvasSize);
    const double contentWidth = canvasPoints.width();
    const double contentHeight = canvasPoints.height();
    // An empty content (no image, no padding) fits at any zoom; show it at 100.
    double fit = 1.0;
    if (contentWidth > 0)
        fit = std::min(fit, available.width / contentWidth);
    if (contentHeight > 0)
        fit = std::min(fit, available.height / contentHeight);
    return fit * 100;
}

} // namespace ZoomRules

} // namespace quarlo
