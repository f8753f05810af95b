#include "render/ScreenshotRenderer.h"

#include "render/CanvasCompositor.h"
#include "wallpapers/BackgroundImageLoader.h"

namespace {
// Export resolution: two pixels per point, whatever the display.
constexpr double exportScale = 2.0;
// Corner radius of the exported canvas's clip, points.
constexpr double exportCornerRadius = 24;
} // namespace

ScreenshotRenderer::ScreenshotRenderer(QImage image, ScreenshotStyleConfig config)
    : m_image(std::move(image))
    , m_config(std::move(config)) {}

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
            m_backgroundGiven ? m_background : loadBackgroundForURL(*input.config.backgroundImageURL);

    // Nothing is kept from one export to the next.
    QImage canvas = CanvasCompositor::composeOnce(input);
    if (canvas.isNull())
        return std::nullopt;
    canvas.setDevicePixelRatio(exportScale);
    return canvas;
}
