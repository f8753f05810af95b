#include "render/ScreenshotLayer.h"

#include "render/CanvasGeometry.h"
#include "render/ContinuousRoundedRect.h"
#include "render/GlassPlate.h"

#include <QPainterPath>
#include <cmath>

namespace quarlo {

ScreenshotLayerPlan planScreenshotLayer(const CanvasInput &input) {
    using namespace CanvasGeometry;
    const ScreenshotStyleConfig &config = input.config;
    const QSizeF points = input.screenshot.isNull() ? QSizeF(0, 0) : input.screenshot.deviceIndependentSize();
    ScreenshotLayerPlan plan;
    plan.layerRect = QRectF(QPointF(0, 0), screenshotLayerSize(config, points));
    plan.imageRect = imageRectInLayer(config, points);
    plan.imageRadius = std::max(0.0, config.borderRadius);
    if (hasFramePlate(config)) {
        plan.plate = config.mockupStyle;
        plan.plateRadius = std::max(0.0, plateCornerRadius(config));
        plan.plateColor = config.borderColor;
    }
    plan.layerToDevice = screenshotLayerTransform(config, points, input.dragOffset, input.deviceScale);
    const double factor = std::abs(screenshotScale(config, points) * config.scale * input.deviceScale);
    plan.visible =
        factor > 0 && std::isfinite(factor) && plan.layerToDevice.isInvertible() && !plan.layerRect.isEmpty();
    const double dpr = input.screenshot.isNull() ? 1 : input.screenshot.devicePixelRatio();
    plan.deviceFactor = factor / dpr;
    return plan;
}

QTransform screenshotTextureTransform(const ScreenshotLayerPlan &plan, QSize textureSize) {
    const int pad = screenshotTexturePad;
    return QTransform::fromTranslate(-pad, -pad) *
           QTransform::fromScale(plan.imageRect.width() / (textureSize.width() - 2 * pad),
                                 plan.imageRect.height() / (textureSize.height() - 2 * pad)) *
           QTransform::fromTranslate(plan.imageRect.x(), plan.imageRect.y());
}

QRegion screenshotLayerCover(const ScreenshotLayerPlan &plan, const QImage &texture) {
    const int pad = screenshotTexturePad;
    if (!plan.visible || plan.plate == MockupStyle::glassEffect || texture.hasAlphaChannel() ||
        texture.width() <= 2 * pad || texture.height() <= 2 * pad || plan.imageRect.isEmpty() ||
        plan.layerToDevice.type() > QTransform::TxScale)
        return {};
    const QRectF device = plan.layerToDevice.mapRect(plan.imageRect);
    // Whole pixels inside, a pixel in from the antialiased edge.
    const int left = int(std::ceil(device.left())) + 1;
    const int top = int(std::ceil(device.top())) + 1;
    const int right = int(std::floor(device.right())) - 1; // exclusive
    const int bottom = int(std::floor(device.bottom())) - 1;
    // The rounding may shrink the radius on a short side, never grow it.
    const int reachX =
        int(std::ceil(continuousCornerExtent * plan.imageRadius * std::abs(plan.layerToDevice.m11()))) + 1;
    const int reachY =
        int(std::ceil(continuousCornerExtent * plan.imageRadius * std::abs(plan.layerToDevice.m22()))) + 1;
    QRegion cover;
    if (right - left > 0 && bottom - top > 2 * reachY)
        cover += QRect(left, top + reachY, right - left, bottom - top - 2 * reachY);
    if (right - left > 2 * reachX && bottom - top > 0)
        cover += QRect(left + reachX, top, right - left - 2 * reachX, bottom - top);
    return cover;
}

void paintScreenshotLayer(QPainter &painter, const ScreenshotLayerPlan &plan, const QImage &texture,
                          const GlassBackdrop &glassBackdrop) {
    if (!plan.visible)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QTransform base = painter.worldTransform();
    if (plan.plate == MockupStyle::glassEffect)
        paintGlassPlate(painter, plan.layerRect, plan.plateRadius, plan.layerToDevice, glassBackdrop);

    painter.setWorldTransform(plan.layerToDevice * base);
    painter.setPen(Qt::NoPen);
    if (plan.plate == MockupStyle::border)
        painter.fillPath(continuousRoundedRect(plan.layerRect, plan.plateRadius), plan.plateColor.toQColor());

    const int pad = screenshotTexturePad;
    if (texture.width() > 2 * pad && texture.height() > 2 * pad && !plan.imageRect.isEmpty()) {
        // A brush repeats its texture; the extended edge keeps the repeat out of reach.
        QBrush brush(texture);
        brush.setTransform(screenshotTextureTransform(plan, texture.size()));
        painter.fillPath(continuousRoundedRect(plan.imageRect, plan.imageRadius), brush);
    }
    painter.restore();
}

} // namespace quarlo
