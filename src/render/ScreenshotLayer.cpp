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
        brush.setTransform(QTransform::fromTranslate(-pad, -pad) *
                           QTransform::fromScale(plan.imageRect.width() / (texture.width() - 2 * pad),
                                                 plan.imageRect.height() / (texture.height() - 2 * pad)) *
                           QTransform::fromTranslate(plan.imageRect.x(), plan.imageRect.y()));
        painter.fillPath(continuousRoundedRect(plan.imageRect, plan.imageRadius), brush);
    }
    painter.restore();
}

} // namespace quarlo
