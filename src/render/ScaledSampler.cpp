#include "render/ScaledSampler.h"

#include "render/TargetClones.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace quarlo {

namespace {
constexpr int fixedScale = 1 << 16;
constexpr int halfPoint = 1 << 15;
// The raster engine fetches a span's pixels in blocks of this many.
constexpr int fetchBlock = 2048;

// 16.16 positions the engine could not hold send it down another path; keep well inside.
bool fitsFixedPoint(double value) {
    return std::abs(value) < double(INT_MAX) - 4.0 * fixedScale;
}

int fixedX(const QTransform &inverse, int blockStart) {
    const double cx = blockStart + 0.5;
    const double cy = 0.5; // m21 is zero: the row plays no part
    return int((inverse.m21() * cy + inverse.m11() * cx + inverse.dx()) * fixedScale) - halfPoint;
}

// A pixel's four 8-bit channels in 16-bit lanes (channel k in bits 16k...16k + 7), so that a mix
// by 8-bit weights is one multiply-add per pixel: each lane's sum stays below 65536, and shifting
// it down by 8 rounds down per channel as the engine does.
inline quint64 spread(quint32 pixel) {
    quint64 x = pixel;
    x = (x | x << 16) & 0x0000ffff0000ffffull;
    return (x | x << 8) & 0x00ff00ff00ff00ffull;
}
inline quint32 gather(quint64 lanes) {
    const quint64 x = (lanes | lanes >> 8) & 0x0000ffff0000ffffull;
    return quint32(x | x >> 16);
}
inline quint64 mixLanes(quint64 a, quint64 b, quint32 weight) {
    return ((a * (256 - weight) + b * weight) >> 8) & 0x00ff00ff00ff00ffull;
}

// Sixteen bytes at a time in 16-bit lanes: the same sums and shifts, so the same results.
typedef quint8 Bytes16 __attribute__((vector_size(16)));
typedef quint16 Lanes16 __attribute__((vector_size(32)));

__attribute__((always_inline)) inline void mixBytes(void *to, const void *top, const void *bottom,
                                                    quint16 weight) {
    Bytes16 t, b;
    std::memcpy(&t, top, sizeof t);
    std::memcpy(&b, bottom, sizeof b);
    const quint16 inverse = quint16(256 - weight);
    const Lanes16 mixed =
        (__builtin_convertvector(t, Lanes16) * inverse + __builtin_convertvector(b, Lanes16) * weight) >> 8;
    std::memcpy(to, &mixed, sizeof mixed);
}

// Columns [lo, hi] of two rows mixed, each pixel as spread() lays it out (on either byte order a
// pixel's byte k is its channel k in value terms, and so lane k).
QUARLO_AVX2_CLONES void mixColourRows(const quint32 *top, const quint32 *bottom, int lo, int hi,
                                      quint32 weight, quint64 *mixed) {
    int x = lo;
    for (; x + 4 <= hi + 1; x += 4)
        mixBytes(mixed + x, top + x, bottom + x, quint16(weight));
    for (; x <= hi; ++x)
        mixed[x] = mixLanes(spread(top[x]), spread(bottom[x]), weight);
}

QUARLO_AVX2_CLONES void mixGreyRows(const uchar *top, const uchar *bottom, int lo, int hi, quint32 weight,
                                    quint16 *mixed) {
    int x = lo;
    for (; x + 16 <= hi + 1; x += 16)
        mixBytes(mixed + x, top + x, bottom + x, quint16(weight));
    for (; x <= hi; ++x)
        mixed[x] = quint16((top[x] * (256 - weight) + bottom[x] * weight) >> 8);
}
// Output pixels [0, count) from the mixed row: pixel i mixes the columns sources[2i] and
// sources[2i + 1] by weights[i], four pixels at a time in 16-bit lanes.
QUARLO_AVX2_CLONES void mixColumns(const quint64 *mixed, const int *sources, const quint64 *weights,
                                   int count, quint32 *out) {
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const int *s = sources + 2 * i;
        const quint64 left[4] = {mixed[s[0]], mixed[s[2]], mixed[s[4]], mixed[s[6]]};
        const quint64 right[4] = {mixed[s[1]], mixed[s[3]], mixed[s[5]], mixed[s[7]]};
        Lanes16 l, r, w;
        std::memcpy(&l, left, sizeof l);
        std::memcpy(&r, right, sizeof r);
        std::memcpy(&w, weights + i, sizeof w);
        const Lanes16 sum = (l * (quint16(256) - w) + r * w) >> 8;
        const Bytes16 pixels = __builtin_convertvector(sum, Bytes16);
        std::memcpy(out + i, &pixels, sizeof pixels);
    }
    for (; i < count; ++i)
        out[i] =
            gather(mixLanes(mixed[sources[2 * i]], mixed[sources[2 * i + 1]], quint32(weights[i] & 0xffff)));
}
typedef quint16 Greys8 __attribute__((vector_size(16)));
typedef quint32 Pixels8 __attribute__((vector_size(32)));

// The same for a grey row: eight pixels at a time, each grey repeated in its three colours.
QUARLO_AVX2_CLONES void mixGreyColumns(const quint16 *grey, const int *sources, const quint64 *weights,
                                       int count, quint32 *out) {
    // Every lane of a weight holds it, so any one of them serves.
    const auto *weight = reinterpret_cast<const quint16 *>(weights);
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const int *s = sources + 2 * i;
        const quint16 *w = weight + 4 * i;
        const Greys8 l = {grey[s[0]], grey[s[2]],  grey[s[4]],  grey[s[6]],
                          grey[s[8]], grey[s[10]], grey[s[12]], grey[s[14]]};
        const Greys8 r = {grey[s[1]], grey[s[3]],  grey[s[5]],  grey[s[7]],
                          grey[s[9]], grey[s[11]], grey[s[13]], grey[s[15]]};
        const Greys8 right = {w[0], w[4], w[8], w[12], w[16], w[20], w[24], w[28]};
        const Greys8 v = (l * (quint16(256) - right) + r * right) >> 8;
        const Pixels8 pixels = __builtin_convertvector(v, Pixels8) * 0x010101u | 0xff000000u;
        std::memcpy(out + i, &pixels, sizeof pixels);
    }
    for (; i < count; ++i) {
        const quint32 w = weight[4 * i];
        const quint32 v = (grey[sources[2 * i]] * (256 - w) + grey[sources[2 * i + 1]] * w) >> 8;
        out[i] = 0xff000000u | v * 0x010101u;
    }
}
} // namespace

std::optional<ScaledSampler> ScaledSampler::make(const QImage &picture, const QTransform &toDevice,
                                                 Edges edges, int spanStart, int spanEnd, int rows) {
    const QImage::Format format = picture.format();
    if (picture.isNull() ||
        (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied &&
         format != QImage::Format_Grayscale8))
        return std::nullopt;
    if (spanEnd <= spanStart || rows <= 0 || toDevice.type() > QTransform::TxScale)
        return std::nullopt;
    // As the engine sets up its sampling: nudged by 1/65536 to round off the right way, inverted.
    QTransform nudge;
    nudge.translate(1.0 / 65536, 1.0 / 65536);
    bool invertible = false;
    const QTransform inverse = (nudge * toDevice).inverted(&invertible);
    // Without a scale the engine moves the picture by whole pixels instead of sampling it.
    if (!invertible || inverse.type() != QTransform::TxScale || inverse.m12() != 0 || inverse.m21() != 0 ||
        !(inverse.m11() > 0) || !(inverse.m22() > 0))
        return std::nullopt;
    // The engine's test for its fixed-point path.
    const double f1 = inverse.m11() * inverse.m11() + inverse.m21() * inverse.m21();
    const double f2 = inverse.m12() * inverse.m12() + inverse.m22() * inverse.m22();
    if (!(f1 < 1e4 && f2 < 1e4 && f1 > 1.0 / 65536 && f2 > 1.0 / 65536 && std::abs(inverse.dx()) < 1e4 &&
          std::abs(inverse.dy()) < 1e4))
        return std::nullopt;
    const int step = int(inverse.m11() * fixedScale);
    // A reduction along x takes another path.
    if (step <= 0 || step > fixedScale)
        return std::nullopt;
    const double firstX = (inverse.m11() * (spanStart + 0.5) + inverse.dx()) * fixedScale;
    const double lastX = (inverse.m11() * (spanEnd + 0.5) + inverse.dx()) * fixedScale + 2.0 * fixedScale;
    const double firstY = (inverse.m22() * 0.5 + inverse.dy()) * fixedScale;
    const double lastY = (inverse.m22() * (rows + 0.5) + inverse.dy()) * fixedScale;
    if (!fitsFixedPoint(firstX) || !fitsFixedPoint(lastX) || !fitsFixedPoint(firstY) ||
        !fitsFixedPoint(lastY))
        return std::nullopt;

    ScaledSampler sampler;
    sampler.m_picture = picture;
    sampler.m_grey = format == QImage::Format_Grayscale8;
    sampler.m_repeated = edges == Edges::repeated;
    sampler.m_m22 = inverse.m22();
    sampler.m_dy = inverse.dy();
    sampler.m_spanStart = spanStart;
    const int width = picture.width();
    const size_t count = size_t(spanEnd - spanStart);
    sampler.m_sources.resize(2 * count);
    sampler.m_weights.resize(count);
    for (int block = spanStart; block < spanEnd; block += fetchBlock) {
        int fx = fixedX(inverse, block);
        for (int x = block; x < std::min(spanEnd, block + fetchBlock); ++x, fx += step) {
            int left = fx >> 16;
            int right = left + 1;
            if (sampler.m_repeated) {
                left %= width;
                if (left < 0)
                    left += width;
                right = left + 1 == width ? 0 : left + 1;
            } else {
                right = std::clamp(right, 0, width - 1);
                left = std::clamp(left, 0, width - 1);
            }
            const size_t i = size_t(x - spanStart);
            sampler.m_sources[2 * i] = left;
            sampler.m_sources[2 * i + 1] = right;
            sampler.m_weights[i] = quint64((fx & 0xffff) >> 8) * 0x0001000100010001ull;
        }
    }
    return sampler;
}

std::optional<ScaledSampler> ScaledSampler::makeCutAnywhere(const QImage &picture, const QTransform &toDevice,
                                                            Edges edges, int spanStart, int spanEnd,
                                                            int rows) {
    std::optional<ScaledSampler> sampler = make(picture, toDevice, edges, spanStart, spanEnd, rows);
    if (!sampler)
        return sampler;
    // Every column must come out the same whichever column its block started from.
    QTransform nudge;
    nudge.translate(1.0 / 65536, 1.0 / 65536);
    const QTransform inverse = (nudge * toDevice).inverted();
    const int step = int(inverse.m11() * fixedScale);
    const int first = fixedX(inverse, spanStart);
    for (int x = spanStart; x < spanEnd; ++x)
        if (fixedX(inverse, x) != first + (x - spanStart) * step)
            return std::nullopt;
    return sampler;
}

void ScaledSampler::sampleRow(quint32 *out, int y, int from, int to) const {
    if (to <= from)
        return;
    const int width = m_picture.width();
    const int height = m_picture.height();
    const double cy = y + 0.5;
    // m12 is zero: the column plays no part.
    const int fy = int((m_m22 * cy + m_dy) * fixedScale) - halfPoint;
    int top = fy >> 16;
    int bottom = top + 1;
    if (m_repeated) {
        top %= height;
        if (top < 0)
            top += height;
        bottom = top + 1 == height ? 0 : top + 1;
    } else if (top < 0) {
        top = bottom = 0;
    } else if (top >= height - 1) {
        top = bottom = height - 1;
    }
    const quint32 weight = quint32((fy & 0xffff) >> 8);

    const int *sources = m_sources.data() + 2 * (from - m_spanStart);
    const quint64 *weights = m_weights.data() + (from - m_spanStart);
    const int count = to - from;
    // The picture columns this part of the row reads; all of them once the repeat wraps round.
    const int firstLeft = sources[0], firstRight = sources[1];
    const int lastLeft = sources[2 * count - 2], lastRight = sources[2 * count - 1];
    int lo = std::min({firstLeft, firstRight, lastLeft, lastRight});
    int hi = std::max({firstLeft, firstRight, lastLeft, lastRight});
    if (m_repeated && (lastLeft < firstLeft || lastRight < firstRight || hi - lo > count + 2))
        lo = 0, hi = width - 1;

    thread_local std::vector<quint64> mixedRow;
    if (mixedRow.size() < size_t(width))
        mixedRow.resize(size_t(width));
    quint64 *mixed = mixedRow.data();
    out += from;
    if (m_grey) {
        auto *grey = reinterpret_cast<quint16 *>(mixed);
        mixGreyRows(m_picture.constScanLine(top), m_picture.constScanLine(bottom), lo, hi, weight, grey);
        mixGreyColumns(grey, sources, weights, count, out);
        return;
    }
    mixColourRows(reinterpret_cast<const quint32 *>(m_picture.constScanLine(top)),
                  reinterpret_cast<const quint32 *>(m_picture.constScanLine(bottom)), lo, hi, weight, mixed);
    mixColumns(mixed, sources, weights, count, out);
}

} // namespace quarlo
