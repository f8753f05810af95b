#pragma once
// Everything the compositor draws one canvas from. The editor canvas fills it with its zoom x
// device pixel ratio, its live drag and the picture it loaded; the export renderer with scale 2,
// isRendering true and the picture it preloaded.
#include "style/ScreenshotStyleConfig.h"
#include <QImage>
#include <optional>

namespace quarlo {

struct CanvasInput {
    // The capture; its point size is its pixel size / devicePixelRatio.
    QImage screenshot;
    ScreenshotStyleConfig config;
    // Export mode: no checkerboard, transparent where nothing is drawn.
    bool isRendering = false;
    // Pixels per canvas point of the output (2 for export; zoom x device pixel ratio on screen).
    double deviceScale = 1;
    // The live drag translation in points, added to screenshotOffset.
    SizeD dragOffset;
    // The decoded background picture (the renderer's preload, else the canvas's own load); used
    // only while config.backgroundImageURL is set.
    std::optional<QImage> backgroundImage;
    // Corner radius of the clip of the whole canvas, points.
    double canvasCornerRadius = 24;
};

} // namespace quarlo
