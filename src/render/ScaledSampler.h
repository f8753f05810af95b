#pragma once
// QPainter's smooth drawing of a picture that is only scaled and moved, reproduced bit for bit,
// so that the compositor can draw just the pixels that stay visible and read a grey picture
// without first widening it to four bytes a pixel. The raster engine samples at 16.16 fixed
// point: each block of up to 2048 pixels of a span starts from its own rounded position and steps
// by the truncated scale, and rows and columns are mixed with 8-bit weights, rounding down. Only
// what the engine does on its fast path for a scale that enlarges along x is reproduced; make()
// gives nothing for anything else, and the caller then paints with QPainter. CompositorTest compares
// the results with QPainter's own.
#include <QImage>
#include <QTransform>
#include <optional>
#include <vector>

namespace quarlo {

class ScaledSampler {
public:
    // How sampling beyond the picture's edge behaves: drawImage repeats the edge pixel, a texture
    // brush wraps round to the opposite edge.
    enum class Edges { clamped, repeated };

    // The sampler of `picture` (RGB32, ARGB32_Premultiplied or Grayscale8) painted with smooth
    // transformation under `toDevice` (picture pixels -> pixels of the painted image, as the
    // painter's transform at drawing; for a brush its transform times the painter's), covering
    // columns [spanStart, spanEnd) of `rows` rows by spans that start at spanStart.
    static std::optional<ScaledSampler> make(const QImage &picture, const QTransform &toDevice, Edges edges,
                                             int spanStart, int spanEnd, int rows);
    // Like make(), but only when where a span starts makes no difference (the scale steps are
    // exact in 16.16), so the painter's spans may be cut anywhere within [spanStart, spanEnd).
    static std::optional<ScaledSampler> makeCutAnywhere(const QImage &picture, const QTransform &toDevice,
                                                        Edges edges, int spanStart, int spanEnd, int rows);

    // Pixels [from, to) of row `y` (within the sampler's columns and rows) into out[from...to):
    // what the painter draws there over a transparent or any other background, the picture
    // being opaque, or over a transparent one otherwise.
    void sampleRow(quint32 *out, int y, int from, int to) const;

private:
    ScaledSampler() = default;

    QImage m_picture;
    bool m_grey = false;
    bool m_repeated = false;
    double m_m22 = 1;
    double m_dy = 0;
    int m_spanStart = 0;
    // Per column from spanStart: the two picture columns mixed (left, right), and the weight of
    // the right one, repeated in four 16-bit lanes.
    std::vector<int> m_sources;
    std::vector<quint64> m_weights;
};

} // namespace quarlo
