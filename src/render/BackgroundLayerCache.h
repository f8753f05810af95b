#pragma once
// Keeps the background layer of one canvas between frames, stage by stage (base, blurred,
// grained, and the glass plate's backdrop), and redraws only the stages whose keys changed: a
// change of drag, rotation, tilt, scale, corner radius or frame redraws none of them, a blur
// change redraws from the blur on. Not thread-safe; one per canvas.
#include "render/BackgroundLayer.h"
#include "render/GlassPlate.h"
#include <QImage>
#include <optional>

namespace quarlo {

class BackgroundLayerCache {
public:
    // Without kept stages (an export, drawn once) the layer is blurred and grained in place and
    // only the finished layer is held.
    explicit BackgroundLayerCache(bool keepStages = true)
        : m_keepStages(keepStages) {}

    // How often each stage was drawn (for tests and benchmarks).
    struct Counts {
        int base = 0;
        int blur = 0;
        int grain = 0;
        int glass = 0;
        bool operator==(const Counts &) const = default;
    };

    // The finished background layer for `input` at `pixelSize`. Without kept stages the pixels of
    // `hidden` (which the caller paints over completely) may be left transparent; such a layer
    // is not kept either.
    QImage background(const CanvasInput &input, QSize pixelSize, const QRegion &hidden = QRegion());
    // The finished layer blurred by `sigmaPixels`: what a glass plate shows through itself.
    GlassBackdrop glassBackdrop(const CanvasInput &input, QSize pixelSize, double sigmaPixels);

    Counts counts() const { return m_counts; }
    void clear();

private:
    struct GlassKey {
        BackgroundKey background;
        double sigmaPixels = 0;
        bool operator==(const GlassKey &) const = default;
    };

    bool m_keepStages = true;
    std::optional<BackgroundBaseKey> m_baseKey;
    QImage m_base;
    std::optional<BackgroundBlurKey> m_blurKey;
    QImage m_blurred;
    std::optional<BackgroundKey> m_key;
    QImage m_final;
    std::optional<GlassKey> m_glassKey;
    GlassBackdrop m_glass;
    Counts m_counts;
};

} // namespace quarlo
