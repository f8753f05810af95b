#include "render/ScreenshotRenderer.h"

#include "render/CanvasCompositor.h"
#include "render/CanvasGeometry.h"
#include "render/GaussianBlur.h"
#include "wallpapers/BackgroundImageLoader.h"

#include <algorithm>
#include <cmath>

namespace {
// Export resolution: two pixels per point, whatever the display.
constexpr double exportScale = 2.0;
// Corner radius of the exported canvas's clip, points.
constexpr double exportCornerRadius = 24;
} // namespace

ScreenshotRenderer::ScreenshotRenderer(QImage image, ScreenshotStyleConfig config)
    : m_image(std::move(image))
    , m_config(std::move(config)) {}

QSize ScreenshotRenderer::backgroundSizeNeeded(const ScreenshotStyleConfig &config, QSizeF imagePointSize) {
    const auto pixels =
        CanvasGeometry::canvasPixelSize(CanvasGeometry::compositionSize(config, imagePointSize), exportScale);
    const int reduction =
        gaussianBlurReduction(std::max(0.0, config.gradientConfig.blurAmount) * exportScale);
    if (!pixels || reduction == 1)
        return {};
    return QSize((pixels->width() + reduction - 1) / reduction,
                 (pixels->height() + reduction - 1) / reduction);
}

void ScreenshotRenderer::setPreloadedBackground(std::optional<QImage> picture) {
    m_backgroundGiven = true;
    m_background = std::move(picture);
}

std::optional<QImage> ScreenshotRenderer::render() {
    CanvasInput input;
    input.screenshot = m_image;
    input.config = m_config;
    input.config.zoom = 100;
    input.isRendering = true;
    input.deviceScale = exportScale;
    input.canvasCornerRadius = exportCornerRadius;
    if (input.config.backgroundType == BackgroundType::image && input.config.backgroundImageURL)
        input.backgroundImage =
            m_backgroundGiven
                ? m_background
                : loadBackgroundForURL(
                      *input.config.backgroundImageURL,
                      backgroundSizeNeeded(input.config, m_image.isNull() ? QSizeF(0, 0)
                                                                          : m_image.deviceIndependentSize()));

    // Nothing is kept from one export to the next.
    QImage canvas = CanvasCompositor::composeOnce(input);
    if (canvas.isNull())
        return std::nullopt;
    canvas.setDevicePixelRatio(exportScale);
    return canvas;
}
