#include "render/BackgroundLayerCache.h"

#include "render/GaussianBlur.h"
#include "render/NoiseTexture.h"

namespace quarlo {

QImage BackgroundLayerCache::background(const CanvasInput &input, QSize pixelSize, const QRegion &hidden) {
    const BackgroundKey key = backgroundKey(input, pixelSize);
    if (m_key == key)
        return m_final;
    if (!m_keepStages) {
        const double sigma = key.blurred.sigmaPixels;
        const int reduction = sigma > 0 ? gaussianBlurReduction(sigma) : 1;
        // A coarse picture under a wide blur is drawn at the blur's reduced size and enlarged once
        // blurred, instead of drawn at full size only to be averaged down again.
        const QImage reduced = drawReducedPictureBase(key.blurred.base, backgroundPicture(input), reduction);
        QImage layer = reduced.isNull()
                           ? drawBackgroundBase(key.blurred.base, backgroundPicture(input), false,
                                                sigma > 0 ? QRegion() : hidden)
                           : gaussianBlurEnlarged(reduced, sigma, reduction, pixelSize, BlurEdges::extended);
        ++m_counts.base;
        if (reduced.isNull() && sigma > 0)
            gaussianBlurInPlace(layer, sigma, BlurEdges::extended);
        if (sigma > 0)
            ++m_counts.blur;
        if (key.noise > 0) {
            applyNoiseTexture(layer, key.noise);
            ++m_counts.grain;
        }
        if (!hidden.isEmpty())
            return layer;
        m_final = layer;
        m_key = key;
        return m_final;
    }
    if (m_baseKey != key.blurred.base) {
        m_base = drawBackgroundBase(key.blurred.base, backgroundPicture(input), true);
        m_baseKey = key.blurred.base;
        m_blurKey.reset();
        ++m_counts.base;
    }
    if (m_blurKey != key.blurred) {
        m_blurred = blurBackground(m_base, key.blurred.sigmaPixels);
        m_blurKey = key.blurred;
        if (key.blurred.sigmaPixels > 0)
            ++m_counts.blur;
    }
    m_final = addGrain(m_blurred, key.noise);
    if (key.noise > 0)
        ++m_counts.grain;
    m_key = key;
    return m_final;
}

GlassBackdrop BackgroundLayerCache::glassBackdrop(const CanvasInput &input, QSize pixelSize,
                                                  double sigmaPixels) {
    const QImage layer = background(input, pixelSize);
    const GlassKey key{*m_key, sigmaPixels};
    if (m_glassKey != key) {
        m_glass = makeGlassBackdrop(layer, sigmaPixels);
        m_glassKey = key;
        ++m_counts.glass;
    }
    return m_glass;
}

void BackgroundLayerCache::clear() {
    *this = BackgroundLayerCache(m_keepStages);
}

} // namespace quarlo
