#include "render/CanvasCompositor.h"

#include "core/ImageMemory.h"
#include "render/BackgroundLayer.h"
#include "render/CanvasClip.h"
#include "render/CanvasGeometry.h"
#include "render/GlassPlate.h"
#include "render/ImageBuffers.h"
#include "render/ImageReduction.h"
#include "render/NoiseTexture.h"
#include "render/SampledPicture.h"
#include "render/ScaledSampler.h"
#include "render/ScreenshotLayer.h"
#include "render/StripPainter.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

namespace quarlo {

QImage CanvasCompositor::screenshotTexture(const QImage &screenshot, double deviceFactor) {
    if (screenshot.isNull())
        return {};
    QSize size = screenshot.size();
    // Bilinear sampling aliases on any reduction (moire on text and 1-px lines even at 0.8), so
    // every shrunk capture is first reduced through a low-pass filter.
    if (deviceFactor < 1)
        size = QSize(std::max(1, int(std::lround(size.width() * deviceFactor))),
                     std::max(1, int(std::lround(size.height() * deviceFactor))));
    if (m_textureSource == screenshot.cacheKey() && m_textureSize == size && !m_texture.isNull())
        return m_texture;
    const QImage::Format format =
        screenshot.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    QImage texture = convertedImage(screenshot, format);
    if (size != texture.size())
        texture = reducedImage(texture, size);
    texture = edgeExtendedImage(texture, screenshotTexturePad);
    texture.setDevicePixelRatio(1);
    m_textureSource = screenshot.cacheKey();
    m_textureSize = size;
    m_texture = texture;
    return texture;
}

namespace {
// The screenshot layer painted onto `canvas`, over `background` drawn strip by strip when given
// (else the canvas holds it already); the capture's pixels inside `covered` are sampled here
// (ScaledSampler) instead of by the painter where that gives the painter's very pixels however
// its spans are cut, which spares its slower per-span path for most of the canvas.
void paintLayerOnce(QImage &canvas, const ScreenshotLayerPlan &plan, const QImage &texture,
                    const GlassBackdrop &glass, const QRegion &covered, const SampledPicture *background) {
    const QRect bounds = covered.boundingRect();
    const QTransform brush =
        covered.isEmpty() ? QTransform() : screenshotTextureTransform(plan, texture.size());
    uchar *bits = canvas.bits();
    const qsizetype stride = canvas.bytesPerLine();
    paintInStrips(canvas, [&](QPainter &painter, int firstRow, int endRow) {
        // The background's rows first, so the strip is painted whole while its memory is fresh.
        if (background)
            background->drawStrip(canvas, firstRow, endRow, covered);
        const QRect strip(0, firstRow, canvas.width(), endRow - firstRow);
        std::optional<ScaledSampler> sampler;
        if (covered.intersects(strip))
            // As the painter fills with the brush: its transform times the painter's.
            sampler = ScaledSampler::makeCutAnywhere(
                texture, brush * (plan.layerToDevice * QTransform::fromTranslate(0, -firstRow)),
                ScaledSampler::Edges::repeated, bounds.left(), bounds.right() + 1, endRow - firstRow);
        if (sampler)
            painter.setClipRegion(QRegion(strip) - covered);
        paintScreenshotLayer(painter, plan, texture, glass);
        if (!sampler)
            return;
        for (const QRect &rect : covered &strip)
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                sampler->sampleRow(reinterpret_cast<quint32 *>(bits + y * stride), y - firstRow, rect.left(),
                                   rect.right() + 1);
    });
}
} // namespace

QImage CanvasCompositor::compose(const CanvasInput &input) {
    return draw(input, true);
}

QImage CanvasCompositor::composeOnce(const CanvasInput &input) {
    CanvasCompositor once(false);
    return once.draw(input, false);
}

QImage CanvasCompositor::composeBackgroundOnce(const CanvasInput &input, QSizeF imagePointSize) {
    const auto pixels = CanvasGeometry::canvasPixelSize(
        CanvasGeometry::compositionSize(input.config, imagePointSize), input.deviceScale);
    if (!pixels)
        return {};
    BackgroundLayerCache once(false);
    return once.background(input, *pixels);
}

QImage CanvasCompositor::composeOnce(const CanvasInput &input, QImage background) {
    CanvasCompositor once(false);
    return once.draw(input, false, std::move(background));
}

QImage CanvasCompositor::draw(const CanvasInput &input, bool keepBackground, QImage prepared) {
    const QSizeF points = input.screenshot.isNull() ? QSizeF(0, 0) : input.screenshot.deviceIndependentSize();
    const auto pixels = CanvasGeometry::canvasPixelSize(CanvasGeometry::compositionSize(input.config, points),
                                                        input.deviceScale);
    if (!pixels)
        return {};
    const bool usePrepared = !prepared.isNull() && prepared.size() == *pixels &&
                             prepared.format() == QImage::Format_ARGB32_Premultiplied;
    const ScreenshotLayerPlan plan = planScreenshotLayer(input);
    const QImage texture = plan.visible ? screenshotTexture(input.screenshot, plan.deviceFactor) : QImage();
    // What the capture covers need not be drawn below it (a kept background must be whole).
    const QRegion covered =
        keepBackground ? QRegion() : screenshotLayerCover(plan, texture) & QRect(QPoint(0, 0), *pixels);
    if (!keepBackground && !usePrepared && plan.plate != MockupStyle::glassEffect) {
        // A picture drawn straight onto the canvas, strip by strip with the layer: each strip's
        // memory is written while the kernel's clearing still has it in the caches.
        const BackgroundKey key = backgroundKey(input, *pixels);
        const std::optional<SampledPicture> sampled =
            key.blurred.sigmaPixels == 0 && key.noise == 0
                ? sampledBackgroundBase(key.blurred.base, backgroundPicture(input))
                : std::nullopt;
        if (sampled) {
            QImage canvas = allocatesMapping(*pixels, QImage::Format_ARGB32_Premultiplied)
                                ? allocateImage(*pixels, QImage::Format_ARGB32_Premultiplied)
                                : clearedImage(*pixels);
            if (canvas.isNull())
                return {};
            paintLayerOnce(canvas, plan, texture, GlassBackdrop(), covered, &*sampled);
            clipToRoundedCanvas(canvas, input.canvasCornerRadius * input.deviceScale);
            return canvas;
        }
    }
    QImage background = usePrepared ? std::move(prepared) : m_background.background(input, *pixels, covered);
    prepared = QImage();
    if (background.isNull())
        return {};
    GlassBackdrop glass;
    if (plan.visible && plan.plate == MockupStyle::glassEffect) {
        const double sigma = glassBlurPoints * input.deviceScale;
        glass = usePrepared ? makeGlassBackdrop(background, sigma)
                            : m_background.glassBackdrop(input, *pixels, sigma);
    }

    QImage canvas;
    if (keepBackground) {
        // Every pixel is written below (the background's rows, then the layer), so an old canvas
        // of the same size serves as well as a new one.
        for (QImage &old : m_recentCanvases)
            if (canvas.isNull() && !old.isNull() && old.size() == *pixels && old.isDetached())
                canvas = std::exchange(old, QImage());
        if (canvas.isNull())
            canvas = allocateImage(*pixels, QImage::Format_ARGB32_Premultiplied);
        if (canvas.isNull())
            return {};
        const size_t rowBytes = size_t(canvas.width()) * 4;
        uchar *bits = canvas.bits();
        const qsizetype stride = canvas.bytesPerLine();
        paintInStrips(canvas, [&](QPainter &painter, int firstRow, int endRow) {
            for (int y = firstRow; y < endRow; ++y)
                std::memcpy(bits + y * stride, background.constScanLine(y), rowBytes);
            paintScreenshotLayer(painter, plan, texture, glass);
        });
    } else {
        // Once the cache lets go, this is the only reference, so painting on it copies nothing.
        m_background.clear();
        canvas = std::move(background);
        paintLayerOnce(canvas, plan, texture, glass, covered, nullptr);
    }
    clipToRoundedCanvas(canvas, input.canvasCornerRadius * input.deviceScale);
    if (keepBackground) {
        m_recentCanvases[0] = std::move(m_recentCanvases[1]);
        m_recentCanvases[1] = canvas;
    }
    return canvas;
}

void CanvasCompositor::clear() {
    m_background.clear();
    m_textureSource = 0;
    m_textureSize = QSize();
    m_texture = QImage();
    m_recentCanvases = {};
}

void CanvasCompositor::releaseSharedStages() {
    forgetReducedPicture();
    forgetGrainPlane();
}

} // namespace quarlo
