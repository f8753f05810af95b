#pragma once
// The editor's zoom arithmetic, as pure functions of the current values. Zoom is a percentage.
// zoomedIn, zoomedOut and magnified stay within minZoom...maxZoom; fitZoom never exceeds 100 and
// may fall below minZoom for a huge image in a small window.
#include "style/ScreenshotStyleConfig.h"
#include <QSizeF>

namespace quarlo {

namespace ZoomRules {

inline constexpr double minZoom = 10;
inline constexpr double maxZoom = 300;
inline constexpr double step = 1.2;

double zoomedIn(double zoom);
double zoomedOut(double zoom);
// `factor` is the pinch's cumulative magnification reported now.
double magnified(double zoom, double factor);

// The area the fit may use inside a canvas area of `canvasSize`: the width loses the panel column
// and its margins (344 + 40), the height the toolbar strip (60); neither goes below 200.
SizeD availableFitArea(SizeD canvasSize);
// The zoom that shows the whole canvas (compositionSize: the padded image with its frame, or the
// social preset's size) in the available area, at most 100.
double fitZoom(SizeD canvasSize, QSizeF canvasPoints);

} // namespace ZoomRules

} // namespace quarlo
