#include "render/ScaledSampler.h"

#include "render/TargetClones.h"

#include <algorithm>
#include <climits>
#include <cmath>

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

// A pixel's four 8-bit channels in 16-bit lanes, so that a mix by 8-bit weights is one multiply-add
// per pixel: each lane's sum stays below 65536, and shifting it down by 8 rounds down per channel
// as the engine does.
inline quint64 spread(quint32 p) {
    const quint64 x = p;
    return (x & 0x00ff00ffu) | (x & 0xff00ff00u) << 24;
}
inline quint32 gather(quint64 lanes) {
    return quint32(lanes & 0x00ff00ffu) | quint32((lanes >> 24) & 0xff00ff00u);
}
inline quint64 mixLanes(quint64 a, quint64 b, quint32 weight) {
    return ((a * (256 - weight) + b * weight) >> 8) & 0x00ff00ff00ff00ffull;
}

QUARLO_AVX2_CLONES void mixColourRows(const quint32 *top, const quint32 *bottom, int lo, int hi,
                                      quint32 weight, quint64 *mixed) {
    for (int x = lo; x <= hi; ++x)
        mixed[x] = mixLanes(spread(top[x]), spread(bottom[x]), weight);
}

QUARLO_AVX2_CLONES void mixGreyRows(const uchar *top, const uchar *bottom, int lo, int hi, quint32 weight,
                                    quint64 *mixed) {
    for (int x = lo; x <= hi; ++x)
        mixed[x] = (quint32(top[x]) * (256 - weight) + quint32(bottom[x]) * weight) >> 8;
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
    sampler.m_columns.resize(count);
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
            sampler.m_columns[size_t(x - spanStart)] = {left, right, quint32((fx & 0xffff) >> 8)};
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

    const Column *columns = m_columns.data() + (from - m_spanStart);
    const int count = to - from;
    // The picture columns this part of the row reads; all of them once the repeat wraps round.
    int lo = std::min(columns[0].left, columns[count - 1].left);
    int hi = std::max(columns[0].right, columns[count - 1].right);
    if (m_repeated && (columns[count - 1].left < columns[0].left ||
                       columns[count - 1].right < columns[0].right || hi - lo > count + 2))
        lo = 0, hi = width - 1;
    lo = std::min(lo, columns[0].right);
    hi = std::max(hi, columns[count - 1].left);

    thread_local std::vector<quint64> mixedRow;
    if (mixedRow.size() < size_t(width))
        mixedRow.resize(size_t(width));
    quint64 *mixed = mixedRow.data();
    out += from;
    if (m_grey) {
        mixGreyRows(m_picture.constScanLine(top), m_picture.constScanLine(bottom), lo, hi, weight, mixed);
        for (int i = 0; i < count; ++i) {
            const Column c = columns[i];
            const quint32 v = quint32(mixed[c.left] * (256 - c.weight) + mixed[c.right] * c.weight) >> 8;
            out[i] = 0xff000000u | v * 0x010101u;
        }
        return;
    }
    mixColourRows(reinterpret_cast<const quint32 *>(m_picture.constScanLine(top)),
                  reinterpret_cast<const quint32 *>(m_picture.constScanLine(bottom)), lo, hi, weight, mixed);
    for (int i = 0; i < count; ++i) {
        const Column c = columns[i];
        out[i] = gather(mixLanes(mixed[c.left], mixed[c.right], c.weight));
    }
}

} // namespace quarlo
