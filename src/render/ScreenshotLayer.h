#pragma once
// The screenshot layer: the capture clipped to its rounded corners, on its frame plate (coloured
// border or clear glass) when one is shown, placed on the canvas by the full layer transform.
// Painting is safe from several threads at once on different strips of the same canvas.
#include "render/CanvasInput.h"
#include "render/GlassPlate.h"
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QRegion>
#include <QTransform>

namespace quarlo {

struct ScreenshotLayerPlan {
    bool visible = false;     // false for a zero scale or a degenerate transform
    QTransform layerToDevice; // layer points -> canvas pixels
    QRectF layerRect;         // the whole layer in its own points (the drag's hit rectangle)
    QRectF imageRect;         // where the capture sits in the layer
    double imageRadius = 0;
    MockupStyle plate = MockupStyle::defaultStyle; // defaultStyle: no plate
    double plateRadius = 0;
    RgbaColor plateColor;
    // Texture pixels per device pixel at the layer's flat scale; below 1 the capture is shrunk.
    double deviceFactor = 1;
};

ScreenshotLayerPlan planScreenshotLayer(const CanvasInput &input);

// Edge pixels the texture carries beyond the capture on every side (edgeExtendedImage), so the
// smoothing at the capture's edges and corners sees only the capture's own edge colour.
inline constexpr int screenshotTexturePad = 2;

// The brush transform the capture is filled with: `texture` pixels -> layer points.
QTransform screenshotTextureTransform(const ScreenshotLayerPlan &plan, QSize textureSize);

// Canvas pixels the layer paints over completely with the capture's own opaque pixels, so that
// nothing below them shows: the capture's rectangle less a pixel along its edges and less its
// corners' reach. Empty unless the layer is only scaled and moved, the texture opaque and no
// glass plate (which shows the background through itself) is drawn.
QRegion screenshotLayerCover(const ScreenshotLayerPlan &plan, const QImage &texture);

// `texture` is the capture (possibly pre-shrunk) grown by screenshotTexturePad; the capture part
// is stretched over plan.imageRect.
// `glassBackdrop` is used only for a glass plate.
void paintScreenshotLayer(QPainter &painter, const ScreenshotLayerPlan &plan, const QImage &texture,
                          const GlassBackdrop &glassBackdrop);

} // namespace quarlo
