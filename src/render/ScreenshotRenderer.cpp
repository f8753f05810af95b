#include "render/ScreenshotRenderer.h"

#include "render/CanvasCompositor.h"
#include "render/CanvasGeometry.h"
#include "render/GaussianBlur.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quarlo {

namespace {
// Export resolution: two pixels per point, whatever the display.
constexpr double exportScale = 2.0;
// Corner radius of the exported canvas's clip, points.
constexpr double exportCornerRadius = 24;

CanvasInput exportInput(const ScreenshotStyleConfig &config, double scale) {
    CanvasInput input;
    input.config = config;
    input.config.zoom = 100; // display zoom never reaches the export
    input.isRendering = true;
    input.deviceScale = scale;
    input.canvasCornerRadius = exportCornerRadius;
    return input;
}

bool hasBackgroundPicture(const ScreenshotStyleConfig &config) {
    return config.backgroundType == BackgroundType::image && config.backgroundImageURL;
}
} // namespace

double ScreenshotRenderer::exportScaleFor(const ScreenshotStyleConfig &config, QSizeF imagePointSize) {
    const QSizeF points = CanvasGeometry::compositionSize(config, imagePointSize);
    if (CanvasGeometry::canvasPixelSize(points, exportScale))
        return exportScale;
    if (!(points.width() > 0) || !(points.height() > 0))
        return 0;
    // The largest scale whose canvas still fits, in hundredths (rounding may not lift a side
    // over the limit), and never below one pixel per point.
    const double side = 32767 / std::max(points.width(), points.height());
    const double area =
        std::sqrt(double(CanvasGeometry::maxCanvasPixels) / (points.width() * points.height()));
    double scale = std::floor(std::min({exportScale, side, area}) * 100) / 100;
    while (scale >= 1 && !CanvasGeometry::canvasPixelSize(points, scale))
        scale -= 0.01;
    return scale >= 1 ? scale : 0;
}

ScreenshotRenderer::ScreenshotRenderer(QImage image, ScreenshotStyleConfig config,
                                       std::optional<QImage> background)
    : m_image(std::move(image))
    , m_config(std::move(config))
    , m_background(std::move(background)) {}

QSize ScreenshotRenderer::backgroundSizeNeeded(const ScreenshotStyleConfig &config, QSizeF imagePointSize) {
    const double scale = exportScaleFor(config, imagePointSize);
    const auto pixels =
        CanvasGeometry::canvasPixelSize(CanvasGeometry::compositionSize(config, imagePointSize), scale);
    const double sigma = std::max(0.0, config.gradientConfig.blurAmount) * scale;
    if (!pixels || gaussianBlurReduction(sigma) == 1)
        return {};
    // One picture pixel may span sigma / 4 canvas pixels: the finest detail that leaves out (a
    // period of sigma / 2) comes through the blur at exp(-8 pi^2) of its strength, which is nothing.
    const double span = sigma / 4;
    return QSize(int(std::ceil(pixels->width() / span)), int(std::ceil(pixels->height() / span)));
}

QImage ScreenshotRenderer::prepareBackground(const ScreenshotStyleConfig &config, QSizeF imagePointSize,
                                             std::optional<QImage> picture) {
    CanvasInput input = exportInput(config, exportScaleFor(config, imagePointSize));
    if (hasBackgroundPicture(input.config))
        input.backgroundImage = std::move(picture);
    return CanvasCompositor::composeBackgroundOnce(input, imagePointSize);
}

void ScreenshotRenderer::setPreparedBackground(QImage layer) {
    m_prepared = std::move(layer);
}

std::optional<QImage> ScreenshotRenderer::render() {
    const QSizeF points = m_image.isNull() ? QSizeF(0, 0) : m_image.deviceIndependentSize();
    // A canvas too large for two pixels per point is exported as sharp as it fits.
    const double scale = exportScaleFor(m_config, points);
    if (scale <= 0)
        return std::nullopt;
    CanvasInput input = exportInput(m_config, scale);
    input.screenshot = m_image;
    QImage prepared = std::exchange(m_prepared, QImage());
    // A layer made for another capture size is of no use; the picture is then drawn as usual.
    const auto pixels =
        CanvasGeometry::canvasPixelSize(CanvasGeometry::compositionSize(input.config, points), scale);
    if (!prepared.isNull() && pixels && prepared.size() == *pixels) {
        QImage canvas = CanvasCompositor::composeOnce(input, std::move(prepared));
        if (canvas.isNull())
            return std::nullopt;
        canvas.setDevicePixelRatio(scale);
        return canvas;
    }
    if (hasBackgroundPicture(input.config))
        input.backgroundImage = m_background;

    // Nothing is kept from one export to the next.
    QImage canvas = CanvasCompositor::composeOnce(input);
    if (canvas.isNull())
        return std::nullopt;
    canvas.setDevicePixelRatio(scale);
    return canvas;
}

} // namespace quarlo
