#include "render/ScreenshotRenderer.h"

#include "render/CanvasCompositor.h"
#include "render/CanvasGeometry.h"
#include "render/GaussianBlur.h"
#include "wallpapers/BackgroundImageLoader.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// Export resolution: two pixels per point, whatever the display.
constexpr double exportScale = 2.0;
// Corner radius of the exported canvas's clip, points.
constexpr double exportCornerRadius = 24;

CanvasInput exportInput(const ScreenshotStyleConfig &config) {
    CanvasInput input;
    input.config = config;
    input.config.zoom = 100; // display zoom never reaches the export
    input.isRendering = true;
    input.deviceScale = exportScale;
    input.canvasCornerRadius = exportCornerRadius;
    return input;
}

bool hasBackgroundPicture(const ScreenshotStyleConfig &config) {
    return config.backgroundType == BackgroundType::image && config.backgroundImageURL;
}
} // namespace

ScreenshotRenderer::ScreenshotRenderer(QImage image, ScreenshotStyleConfig config)
    : m_image(std::move(image))
    , m_config(std::move(config)) {}

QSize ScreenshotRenderer::backgroundSizeNeeded(const ScreenshotStyleConfig &config, QSizeF imagePointSize) {
    const auto pixels =
        CanvasGeometry::canvasPixelSize(CanvasGeometry::compositionSize(config, imagePointSize), exportScale);
    const double sigma = std::max(0.0, config.gradientConfig.blurAmount) * exportScale;
    if (!pixels || gaussianBlurReduction(sigma) == 1)
        return {};
    // One picture pixel may span sigma / 4 canvas pixels: the finest detail that leaves out (a
    // period of sigma / 2) comes through the blur at exp(-8 pi^2) of its strength, which is nothing.
    const double span = sigma / 4;
    return QSize(int(std::ceil(pixels->width() / span)), int(std::ceil(pixels->height() / span)));
}

void ScreenshotRenderer::setPreloadedBackground(std::optional<QImage> picture) {
    m_backgroundGiven = true;
    m_background = std::move(picture);
}

QImage ScreenshotRenderer::prepareBackground(const ScreenshotStyleConfig &config, QSizeF imagePointSize) {
    std::optional<QImage> picture;
    if (hasBackgroundPicture(config))
        picture =
            loadBackgroundForURL(*config.backgroundImageURL, backgroundSizeNeeded(config, imagePointSize));
    return prepareBackground(config, imagePointSize, std::move(picture));
}

QImage ScreenshotRenderer::prepareBackground(const ScreenshotStyleConfig &config, QSizeF imagePointSize,
                                             std::optional<QImage> picture) {
    CanvasInput input = exportInput(config);
    if (hasBackgroundPicture(input.config))
        input.backgroundImage = std::move(picture);
    return CanvasCompositor::composeBackgroundOnce(input, imagePointSize);
}

void ScreenshotRenderer::setPreparedBackground(QImage layer) {
    m_prepared = std::move(layer);
}

std::optional<QImage> ScreenshotRenderer::render() {
    CanvasInput input = exportInput(m_config);
    input.screenshot = m_image;
    const QSizeF points = m_image.isNull() ? QSizeF(0, 0) : m_image.deviceIndependentSize();
    QImage prepared = std::exchange(m_prepared, QImage());
    // A layer made for another capture size is of no use; the picture is then loaded as usual.
    const auto pixels =
        CanvasGeometry::canvasPixelSize(CanvasGeometry::compositionSize(input.config, points), exportScale);
    if (!prepared.isNull() && pixels && prepared.size() == *pixels) {
        QImage canvas = CanvasCompositor::composeOnce(input, std::move(prepared));
        if (canvas.isNull())
            return std::nullopt;
        canvas.setDevicePixelRatio(exportScale);
        return canvas;
    }
    if (hasBackgroundPicture(input.config))
        input.backgroundImage = m_backgroundGiven
                                    ? m_background
                                    : loadBackgroundForURL(*input.config.backgroundImageURL,
                                                           backgroundSizeNeeded(input.config, points));

    // Nothing is kept from one export to the next.
    QImage canvas = CanvasCompositor::composeOnce(input);
    if (canvas.isNull())
        return std::nullopt;
    canvas.setDevicePixelRatio(exportScale);
    return canvas;
}
