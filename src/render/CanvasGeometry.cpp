#include "render/CanvasGeometry.h"

#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace quarlo {

namespace CanvasGeometry {

namespace {
// Margin kept free around the screenshot when it is fitted into a social preset's canvas.
constexpr double socialFitMargin = 40;

double radians(double degrees) {
    return degrees * M_PI / 180.0;
}
} // namespace

bool hasFramePlate(const ScreenshotStyleConfig &config) {
    return config.showMockup && config.mockupStyle != MockupStyle::defaultStyle;
}

double mockupAllowance(const ScreenshotStyleConfig &config) {
    return hasFramePlate(config) ? 6 * config.mockupBorderSize : 0;
}

double framePadding(const ScreenshotStyleConfig &config) {
    return hasFramePlate(config) ? 3 * config.mockupBorderSize : 0;
}

QSizeF compositionSize(const ScreenshotStyleConfig &config, QSizeF imagePointSize) {
    if (config.selectedSocialPreset)
        return QSizeF(double(config.selectedSocialPreset->width),
                      double(config.selectedSocialPreset->height));
    const double extra = 2 * config.padding + mockupAllowance(config);
    return QSizeF(imagePointSize.width() + extra, imagePointSize.height() + extra);
}

std::optional<QSize> canvasPixelSize(QSizeF points, double deviceScale) {
    const double w = std::round(points.width() * deviceScale);
    const double h = std::round(points.height() * deviceScale);
    if (!std::isfinite(w) || !std::isfinite(h) || w < 1 || h < 1 || w > 32767 || h > 32767 ||
        w * h > double(maxCanvasPixels))
        return std::nullopt;
    return QSize(int(w), int(h));
}

QSizeF exportFrame(const ScreenshotStyleConfig &config, QSizeF imagePointSize) {
    return compositionSize(config, imagePointSize);
}

double socialFitScale(const ScreenshotStyleConfig &config, QSizeF imagePointSize) {
    const double imageFactor = config.imageScale / 100.0;
    if (!config.selectedSocialPreset)
        return imageFactor;
    const double pw = double(config.selectedSocialPreset->width);
    const double ph = double(config.selectedSocialPreset->height);
    const double paddedW = imagePointSize.width() + 2 * config.padding;
    const double paddedH = imagePointSize.height() + 2 * config.padding;
    // A degenerate padded size cannot be fitted; leave it unscaled rather than divide by zero.
    double fit = 1;
    if (paddedW > 0 && paddedH > 0)
        fit = std::min((pw - socialFitMargin) / paddedW, (ph - socialFitMargin) / paddedH);
    else if (paddedW > 0)
        fit = (pw - socialFitMargin) / paddedW;
    else if (paddedH > 0)
        fit = (ph - socialFitMargin) / paddedH;
    return imageFactor * std::min(fit, 1.0);
}

double screenshotScale(const ScreenshotStyleConfig &config, QSizeF imagePointSize) {
    return socialFitScale(config, imagePointSize);
}

QSizeF screenshotLayerSize(const ScreenshotStyleConfig &config, QSizeF imagePointSize) {
    const double pad = 2 * framePadding(config);
    return QSizeF(imagePointSize.width() + pad, imagePointSize.height() + pad);
}

QRectF imageRectInLayer(const ScreenshotStyleConfig &config, QSizeF imagePointSize) {
    const double pad = framePadding(config);
    return QRectF(QPointF(pad, pad), imagePointSize);
}

double plateCornerRadius(const ScreenshotStyleConfig &config) {
    return config.borderRadius + 1.5 * config.mockupBorderSize;
}

double tiltDistance(QSizeF scaledLayerSize) {
    return std::max({std::abs(scaledLayerSize.width()), std::abs(scaledLayerSize.height()), 1.0});
}

QTransform tiltTransform(double rotationXDegrees, double rotationYDegrees, double distance) {
    if (rotationXDegrees == 0 && rotationYDegrees == 0)
        return QTransform();
    const double ax = radians(rotationXDegrees);
    const double ay = radians(rotationYDegrees);
    // Row-vector convention: the x tilt acts first, then the y tilt.
    const QTransform aboutX(1, 0, 0, 0, std::cos(ax), -std::sin(ax) / distance, 0, 0, 1);
    const QTransform aboutY(std::cos(ay), 0, -std::sin(ay) / distance, 0, 1, 0, 0, 0, 1);
    return aboutX * aboutY;
}

QTransform screenshotLayerTransform(const ScreenshotStyleConfig &config, QSizeF imagePointSize,
                                    SizeD dragOffset, double deviceScale) {
    const QSizeF canvas = compositionSize(config, imagePointSize);
    const QSizeF layer = screenshotLayerSize(config, imagePointSize);
    const double factor = screenshotScale(config, imagePointSize) * config.scale;

    QTransform t = QTransform::fromTranslate(-layer.width() / 2, -layer.height() / 2);
    t *= QTransform::fromScale(factor, factor);
    t *= QTransform().rotate(config.rotation);
    t *= tiltTransform(config.rotationX, config.rotationY, tiltDistance(layer * factor));
    t *= QTransform::fromTranslate(canvas.width() / 2 + config.screenshotOffset.width + dragOffset.width,
                                   canvas.height() / 2 + config.screenshotOffset.height + dragOffset.height);
    t *= QTransform::fromScale(deviceScale, deviceScale);
    return t;
}

bool screenshotLayerContains(const ScreenshotStyleConfig &config, QSizeF imagePointSize, SizeD dragOffset,
                             QPointF canvasPoint) {
    const QTransform t = screenshotLayerTransform(config, imagePointSize, dragOffset, 1);
    const QPolygonF outline =
        t.map(QPolygonF(QRectF(QPointF(), screenshotLayerSize(config, imagePointSize))));
    return outline.containsPoint(canvasPoint, Qt::OddEvenFill);
}

LinearGradientPoints linearGradientPoints(QSizeF size, double angleDegrees) {
    const double theta = radians(angleDegrees - 90);
    const double c = 0.5 * std::cos(theta);
    const double s = 0.5 * std::sin(theta);
    return {QPointF((0.5 - c) * size.width(), (0.5 - s) * size.height()),
            QPointF((0.5 + c) * size.width(), (0.5 + s) * size.height())};
}

double radialGradientRadius(QSizeF size) {
    return 0.7 * std::max(size.width(), size.height());
}

} // namespace CanvasGeometry

} // namespace quarlo
