#pragma once
// Renders the export: the canvas composed for export (no checkerboard) at 2 pixels per point
// (fewer for a canvas too large for that, see exportScaleFor). The result's device pixel ratio is
// that scale and its point size is the canvas size (compositionSize), whatever the rotation and
// scale. The renderer reads no files: a background picture comes decoded from the caller (the
// picture the editor's canvas shows, or one a loader gave). Any one thread; one renderer per
// export.
#include "style/ScreenshotStyleConfig.h"
#include <QImage>
#include <optional>

namespace quarlo {

class ScreenshotRenderer {
public:
    // `background` is the style's background picture, decoded (at least backgroundSizeNeeded);
    // nothing when the style draws none or its file gave none (the canvas then draws what an
    // image background without its picture draws).
    ScreenshotRenderer(QImage image, ScreenshotStyleConfig config, std::optional<QImage> background);
    virtual ~ScreenshotRenderer() = default;

    // The export's background layer for a capture of `imagePointSize` points, drawn with the
    // background picture but without the capture's pixels, so a caller that decodes the capture
    // itself can have both at once. Handed back with setPreparedBackground (moved in, so that
    // render() paints onto it without copying the canvas), render() paints onto it.
    static QImage prepareBackground(const ScreenshotStyleConfig &config, QSizeF imagePointSize,
                                    std::optional<QImage> picture);
    void setPreparedBackground(QImage layer);

    // Nothing when the canvas could not be drawn (e.g. a zero or absurd size). A canvas too large
    // for 2 px per point (CanvasGeometry::canvasPixelSize) comes at exportScaleFor instead; the
    // picture's devicePixelRatio says which.
    virtual std::optional<QImage> render();

    // Pixels per point of the export: 2, or for a canvas too large for that the largest scale in
    // hundredths that fits, down to 1; 0 when not even that fits.
    static double exportScaleFor(const ScreenshotStyleConfig &config, QSizeF imagePointSize);

    // The smallest background picture the export of `config` for a capture of `imagePointSize`
    // can tell from the full one: with a blur of sigma canvas pixels, the canvas with one picture
    // pixel per sigma / 4 of them. QSize() (full size) below the wide blurs (gaussianBlurReduction).
    static QSize backgroundSizeNeeded(const ScreenshotStyleConfig &config, QSizeF imagePointSize);

private:
    QImage m_image;
    ScreenshotStyleConfig m_config;
    QImage m_prepared;
    std::optional<QImage> m_background;
};

} // namespace quarlo
