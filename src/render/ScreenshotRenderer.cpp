#include "render/ScreenshotRenderer.h"

ScreenshotRenderer::ScreenshotRenderer(QImage image, ScreenshotStyleConfig config)
    : m_image(std::move(image))
    , m_config(std::move(config))
{
}

std::optional<QImage> ScreenshotRenderer::render()
{
    return std::nullopt;
}
