#include "render/BackgroundLayer.h"

#include "render/Checkerboard.h"
#include "render/GaussianBlur.h"
#include "render/GradientPainter.h"
#include "render/ImageBuffers.h"
#include "render/NoiseTexture.h"
#include "render/StripPainter.h"

#include <algorithm>

namespace {
// Square size of the transparency checkerboard, points.
constexpr double checkerSquarePoints = 12;

SimpleGradientConfig gradientShape(SimpleGradientConfig g) {
    g.blurAmount = 0;
    g.noiseAmount = 0;
    g.saturation = 100;
    g.brightness = 100;
    return g;
}

} // namespace

const QImage *backgroundPicture(const CanvasInput &input) {
    if (!input.config.backgroundImageURL || !input.backgroundImage || input.backgroundImage->isNull())
        return nullptr;
    return &*input.backgroundImage;
}

std::vector<RgbaColor> colorBackgroundSource(const ScreenshotStyleConfig &config) {
    if (config.selectedMagicPreset)
        return config.selectedMagicPreset->colors;
    return {config.customColor};
}

BackgroundKey backgroundKey(const CanvasInput &input, QSize pixelSize) {
    const ScreenshotStyleConfig &config = input.config;
    const SimpleGradientConfig &recipe = config.gradientConfig;
    BackgroundKey key;
    BackgroundBaseKey &base = key.blurred.base;
    base.pixelSize = pixelSize;
    base.deviceScale = input.deviceScale;
    base.type = config.backgroundType;
    if (config.backgroundType == BackgroundType::transparent) {
        // Nothing to blur and no grain: the checkerboard (on screen) or nothing is the whole layer.
        base.checkerboard = !input.isRendering;
        return key;
    }
    base.adjustment = colorAdjustmentFromPercent(recipe.saturation, recipe.brightness);
    const QImage *picture =
        config.backgroundType == BackgroundType::image ? backgroundPicture(input) : nullptr;
    if (config.backgroundType == BackgroundType::gradient)
        base.gradient = gradientShape(recipe);
    else if (picture)
        base.imageKey = picture->cacheKey();
    else
        base.colorSource = colorBackgroundSource(config);
    key.blurred.sigmaPixels = std::max(0.0, recipe.blurAmount) * input.deviceScale;
    key.noise = input.isRendering ? 0 : std::clamp(recipe.noiseAmount / 100.0, 0.0, 1.0);
    return key;
}

QRectF aspectFillRect(QSizeF pictureSize, QSizeF canvas) {
    if (pictureSize.isEmpty())
        return QRectF(QPointF(0, 0), canvas);
    const double factor =
        std::max(canvas.width() / pictureSize.width(), canvas.height() / pictureSize.height());
    const QSizeF drawn = pictureSize * factor;
    return QRectF(QPointF((canvas.width() - drawn.width()) / 2, (canvas.height() - drawn.height()) / 2),
                  drawn);
}

QImage drawBackgroundBase(const BackgroundBaseKey &key, const QImage *picture) {
    QImage image = clearedImage(key.pixelSize);
    if (image.isNull())
        return image;
    const QRectF area(QPointF(0, 0), QSizeF(key.pixelSize));
    const double s = key.adjustment.saturation;
    const double b = key.adjustment.brightness;
    switch (key.type) {
    case BackgroundType::transparent:
        if (key.checkerboard)
            fillCheckerboard(image, checkerSquarePoints * key.deviceScale);
        return image;
    case BackgroundType::color:
        paintInStrips(image, [&](QPainter &p, int, int) { drawColorSource(p, area, key.colorSource); });
        adjustColors(image, s, b);
        return image;
    case BackgroundType::gradient:
        paintInStrips(image, [&](QPainter &p, int, int) { drawGradient(p, area, *key.gradient); });
        adjustColors(image, s, b);
        return image;
    case BackgroundType::image:
        if (picture && key.imageKey != 0) {
            // Converting once here keeps every strip on Qt's fast premultiplied path.
            const QImage source = picture->format() == QImage::Format_ARGB32_Premultiplied ||
                                          picture->format() == QImage::Format_RGB32
                                      ? *picture
                                      : convertedImage(*picture, picture->hasAlphaChannel()
                                                                     ? QImage::Format_ARGB32_Premultiplied
                                                                     : QImage::Format_RGB32);
            const QRectF target = aspectFillRect(QSizeF(source.size()), area.size());
            paintInStrips(image, [&](QPainter &p, int, int) {
                p.setRenderHint(QPainter::SmoothPixmapTransform);
                p.drawImage(target, source);
            });
        } else {
            // No picture (yet): the colour background with its own adjustments...
            paintInStrips(image, [&](QPainter &p, int, int) { drawColorSource(p, area, key.colorSource); });
            adjustColors(image, s, b);
        }
        // ...and the image background's adjustments over the whole of it, once more.
        adjustColors(image, s, b);
        return image;
    }
    return image;
}

QImage drawReducedPictureBase(const BackgroundBaseKey &key, const QImage *picture, int factor) {
    if (key.type != BackgroundType::image || !picture || key.imageKey == 0 || factor < 2 ||
        key.pixelSize.isEmpty())
        return {};
    const QSizeF canvas(key.pixelSize);
    const QRectF target = aspectFillRect(QSizeF(picture->size()), canvas);
    // Drawn pixels per picture pixel at the reduced size; below 1 the full-size path averages.
    if (target.width() / factor < picture->width() || target.height() / factor < picture->height())
        return {};
    QImage image = clearedImage(
        QSize((key.pixelSize.width() + factor - 1) / factor, (key.pixelSize.height() + factor - 1) / factor));
    if (image.isNull())
        return image;
    const QImage source =
        picture->format() == QImage::Format_ARGB32_Premultiplied || picture->format() == QImage::Format_RGB32
            ? *picture
            : convertedImage(*picture, picture->hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                  : QImage::Format_RGB32);
    // The same place as on the full-size layer, in units of blocks; the last, partial block of a
    // side is covered only in part, as the full-size average counts the outside as zeros.
    const QRectF reducedTarget(target.topLeft() / factor, target.size() / factor);
    const QRectF area(QPointF(0, 0), canvas / factor);
    paintInStrips(image, [&](QPainter &p, int, int) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setRenderHint(QPainter::Antialiasing);
        p.setClipRect(area);
        p.drawImage(reducedTarget, source);
    });
    adjustColors(image, key.adjustment.saturation, key.adjustment.brightness);
    return image;
}

QImage blurBackground(const QImage &base, double sigmaPixels) {
    return sigmaPixels > 0 ? gaussianBlur(base, sigmaPixels) : base;
}

QImage addGrain(const QImage &blurred, double noise) {
    if (!(noise > 0))
        return blurred;
    QImage grained = copiedImage(blurred);
    applyNoiseTexture(grained, noise);
    return grained;
}
