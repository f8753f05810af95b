#include "render/BackgroundLayer.h"

#include "render/Checkerboard.h"
#include "render/GaussianBlur.h"
#include "render/GradientPainter.h"
#include "render/ImageBuffers.h"
#include "render/ImageReduction.h"
#include "render/NoiseTexture.h"
#include "render/SampledPicture.h"
#include "render/StripPainter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

namespace quarlo {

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

// `source` reduced to `size` through a low-pass filter when drawing it there would shrink it: bilinear
// sampling alone aliases (moire on fine regular detail) at any reduction. The last result is kept
// when asked, since the editor redraws the base for every colour-adjustment change at one size.
std::mutex reducedMutex;
qint64 lastKey = 0;
QSize lastSize;
QImage last;

QImage pictureForDrawing(const QImage &source, QSizeF drawn, bool keep) {
    const QSize size(std::max(1, int(std::lround(drawn.width()))),
                     std::max(1, int(std::lround(drawn.height()))));
    if (size.width() >= source.width() && size.height() >= source.height())
        return source;
    std::mutex &mutex = reducedMutex;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (lastKey == source.cacheKey() && lastSize == size)
            return last;
    }
    const QImage reduced = reducedImage(source, size);
    if (reduced.isNull())
        return source;
    if (!keep)
        return reduced;
    const std::lock_guard<std::mutex> lock(mutex);
    lastKey = source.cacheKey();
    lastSize = size;
    last = reduced;
    return reduced;
}

bool drawSampledPicture(QImage &image, const QRectF &rect, const QImage &picture, const QRegion &hidden) {
    const std::optional<SampledPicture> sampled = SampledPicture::make(picture, rect, image.size());
    if (sampled)
        sampled->draw(image, hidden);
    return sampled.has_value();
}

} // namespace

void forgetReducedPicture() {
    QImage gone;
    const std::lock_guard<std::mutex> lock(reducedMutex);
    lastKey = 0;
    lastSize = QSize();
    std::swap(gone, last);
}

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
    // The export carries the grain too (at its own pixels), so the copy looks as the editor does.
    key.noise = std::clamp(recipe.noiseAmount / 100.0, 0.0, 1.0);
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

QImage drawBackgroundBase(const BackgroundBaseKey &key, const QImage *picture, bool keepReduced,
                          const QRegion &hidden) {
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
            const QRectF target = aspectFillRect(QSizeF(picture->size()), area.size());
            // A reduction comes in a 32-bit format from any source; a picture drawn at its size
            // or larger is converted once here, which keeps every strip on Qt's fast
            // premultiplied path.
            QImage drawn = pictureForDrawing(*picture, target.size(), keepReduced);
            if (!drawSampledPicture(image, target, drawn, hidden)) {
                if (drawn.format() != QImage::Format_ARGB32_Premultiplied &&
                    drawn.format() != QImage::Format_RGB32)
                    drawn =
                        convertedImage(drawn, drawn.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                      : QImage::Format_RGB32);
                // Another format is sampled once widened, as the painter would draw it.
                if (!drawSampledPicture(image, target, drawn, hidden)) {
                    paintInStrips(image, [&](QPainter &p, int, int) {
                        p.setRenderHint(QPainter::SmoothPixmapTransform);
                        p.drawImage(target, drawn);
                    });
                }
            }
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

std::optional<SampledPicture> sampledBackgroundBase(const BackgroundBaseKey &key, const QImage *picture) {
    if (key.type != BackgroundType::image || !picture || key.imageKey == 0 || key.pixelSize.isEmpty() ||
        !isIdentityAdjustment(key.adjustment.saturation, key.adjustment.brightness))
        return std::nullopt;
    const QRectF target = aspectFillRect(QSizeF(picture->size()), QSizeF(key.pixelSize));
    QImage drawn = pictureForDrawing(*picture, target.size(), false);
    if (drawn.format() != QImage::Format_ARGB32_Premultiplied && drawn.format() != QImage::Format_RGB32 &&
        drawn.format() != QImage::Format_Grayscale8)
        drawn = convertedImage(drawn, drawn.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32);
    return SampledPicture::make(drawn, target, key.pixelSize);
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
    // The same place as on the full-size layer, in units of blocks.
    const QRectF reducedTarget(target.topLeft() / factor, target.size() / factor);
    const QRectF area(QPointF(0, 0), canvas / factor);
    paintInStrips(image, [&](QPainter &p, int, int) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setRenderHint(QPainter::Antialiasing);
        p.setClipRect(area);
        p.drawImage(reducedTarget, source);
    });
    // The last, partial block of a side is covered only in part; the blur repeats the canvas's
    // edge outwards, so that block takes its inner neighbour's colour, as the full-size average
    // of the edge pixels and their repeats would.
    const int w = image.width(), h = image.height();
    if (key.pixelSize.width() % factor != 0 && w >= 2) {
        for (int y = 0; y < h; ++y) {
            auto *row = reinterpret_cast<quint32 *>(image.scanLine(y));
            row[w - 1] = row[w - 2];
        }
    }
    if (key.pixelSize.height() % factor != 0 && h >= 2)
        std::memcpy(image.scanLine(h - 1), image.constScanLine(h - 2), size_t(w) * 4);
    adjustColors(image, key.adjustment.saturation, key.adjustment.brightness);
    return image;
}

QImage blurBackground(const QImage &base, double sigmaPixels) {
    return sigmaPixels > 0 ? gaussianBlur(base, sigmaPixels, BlurEdges::extended) : base;
}

QImage addGrain(const QImage &blurred, double noise) {
    if (!(noise > 0))
        return blurred;
    QImage grained = copiedImage(blurred);
    applyNoiseTexture(grained, noise);
    return grained;
}

} // namespace quarlo
