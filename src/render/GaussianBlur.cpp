#include "render/GaussianBlur.h"

#include "render/ParallelFor.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {
constexpr int passes = 3;
// Values processed side by side: 8 pixels x 4 channels, so the inner loops vectorise.
constexpr int lanes = 32;
constexpr int pixelsPerBlock = lanes / 4;
constexpr float fixedScale = 256.0f; // 8 fractional bits in the 16-bit intermediate

// One extended-box pass over `in` for positions [begin, end); `in` must be readable (and zero
// where the picture is absent) over [begin - radius - 1, end + radius + 1).
__attribute__((target_clones("avx2", "default"))) void boxPass(const float *in, float *out, int begin,
                                                               int end, int radius, float edge, float norm) {
    alignas(64) float sum[lanes];
    for (int k = 0; k < lanes; ++k)
        sum[k] = 0;
    for (int j = begin - radius; j <= begin + radius; ++j)
        for (int k = 0; k < lanes; ++k)
            sum[k] += in[j * lanes + k];
    for (int i = begin; i < end; ++i) {
        const float *before = in + (i - radius - 1) * lanes;
        const float *after = in + (i + radius + 1) * lanes;
        const float *leaving = in + (i - radius) * lanes;
        float *o = out + i * lanes;
        for (int k = 0; k < lanes; ++k) {
            o[k] = (sum[k] + edge * (before[k] + after[k])) * norm;
            sum[k] += after[k] - leaving[k];
        }
    }
}

struct Plan {
    ExtendedBox box;
    int reach = 0;  // how far the result spreads beyond the picture on each side
    int margin = 0; // zeros kept beyond the reach so reads never leave the buffer
};

Plan makePlan(double sigma) {
    Plan plan;
    plan.box = extendedBoxForSigma(sigma);
    plan.reach = passes * (plan.box.radius + 1);
    plan.margin = plan.box.radius + 2;
    return plan;
}

// Runs the passes along the buffer's first axis; the picture sits at [margin + reach, +length).
// Returns the buffer holding the result.
float *runPasses(const Plan &plan, float *a, float *b, int length) {
    const int begin = plan.margin;
    const int end = plan.margin + 2 * plan.reach + length;
    const float edge = float(plan.box.edgeWeight);
    const float norm = float(1.0 / (2 * plan.box.radius + 1 + 2 * plan.box.edgeWeight));
    float *src = a;
    float *dst = b;
    for (int p = 0; p < passes; ++p) {
        boxPass(src, dst, begin, end, plan.box.radius, edge, norm);
        std::swap(src, dst);
    }
    return src;
}

// A per-thread pair of working buffers, zeroed outside the written range.
struct Scratch {
    std::vector<float> a, b;
    void prepare(size_t count) {
        a.assign(count, 0.0f);
        b.assign(count, 0.0f);
    }
    // The passes overwrite `a` beyond the picture; the next line must start on zeros there.
    void clearReach(const Plan &plan, int length) {
        float *lead = a.data() + size_t(plan.margin) * lanes;
        std::fill(lead, lead + size_t(plan.reach) * lanes, 0.0f);
        float *trail = a.data() + size_t(plan.margin + plan.reach + length) * lanes;
        std::fill(trail, trail + size_t(plan.reach) * lanes, 0.0f);
    }
};
} // namespace

ExtendedBox extendedBoxForSigma(double sigma) {
    // Each pass carries a third of the variance; the integer box of radius r has variance
    // r(r+1)/3, the fractional end weight supplies the rest (Gwosdek et al., extended box).
    const double v = sigma * sigma / passes;
    const int r = std::max(0, int(std::floor(0.5 * (std::sqrt(1 + 12 * v) - 1))));
    const double rr = r;
    const double denom = 6 * (v - (rr + 1) * (rr + 1));
    double alpha = denom != 0 ? (2 * rr + 1) * (rr * (rr + 1) - 3 * v) / denom : 0;
    alpha = std::clamp(alpha, 0.0, 1.0);
    return {r, alpha};
}

QImage gaussianBlur(const QImage &source, double sigma) {
    QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull() || !(sigma > 0.2))
        return image;
    const int width = image.width();
    const int height = image.height();
    sigma = std::min(sigma, 2.0 * std::max(width, height));
    const Plan plan = makePlan(sigma);

    // Horizontal passes, 8 rows at a time, into a 16-bit fixed-point intermediate.
    std::unique_ptr<quint16[]> middle(new quint16[size_t(width) * height * 4]);
    const int rowBlocks = (height + pixelsPerBlock - 1) / pixelsPerBlock;
    const int rowLength = width + 2 * (plan.reach + plan.margin);
    parallelFor(rowBlocks, 1, [&](int blockBegin, int blockEnd) {
        Scratch scratch;
        scratch.prepare(size_t(rowLength) * lanes);
        for (int block = blockBegin; block < blockEnd; ++block) {
            const int y0 = block * pixelsPerBlock;
            const int rows = std::min(pixelsPerBlock, height - y0);
            scratch.clearReach(plan, width);
            float *in = scratch.a.data() + size_t(plan.margin + plan.reach) * lanes;
            for (int r = 0; r < pixelsPerBlock; ++r) {
                const auto *line =
                    r < rows ? reinterpret_cast<const quint32 *>(image.constScanLine(y0 + r)) : nullptr;
                for (int x = 0; x < width; ++x) {
                    const quint32 p = line ? line[x] : 0;
                    float *cell = in + size_t(x) * lanes + r * 4;
                    cell[0] = float(p & 0xff);
                    cell[1] = float((p >> 8) & 0xff);
                    cell[2] = float((p >> 16) & 0xff);
                    cell[3] = float(p >> 24);
                }
            }
            const float *result = runPasses(plan, scratch.a.data(), scratch.b.data(), width) +
                                  size_t(plan.margin + plan.reach) * lanes;
            for (int r = 0; r < rows; ++r) {
                quint16 *out = middle.get() + (size_t(y0 + r) * width) * 4;
                for (int x = 0; x < width; ++x) {
                    const float *cell = result + size_t(x) * lanes + r * 4;
                    for (int c = 0; c < 4; ++c)
                        out[x * 4 + c] = quint16(std::clamp(cell[c] * fixedScale + 0.5f, 0.0f, 65535.0f));
                }
            }
        }
    });

    // Vertical passes, 8 columns at a time, back to 8 bits.
    QImage result(width, height, QImage::Format_ARGB32_Premultiplied);
    if (result.isNull())
        return {};
    const int columnBlocks = (width + pixelsPerBlock - 1) / pixelsPerBlock;
    const int columnLength = height + 2 * (plan.reach + plan.margin);
    uchar *outBits = result.bits();
    const qsizetype outStride = result.bytesPerLine();
    parallelFor(columnBlocks, 1, [&](int blockBegin, int blockEnd) {
        Scratch scratch;
        scratch.prepare(size_t(columnLength) * lanes);
        for (int block = blockBegin; block < blockEnd; ++block) {
            const int x0 = block * pixelsPerBlock;
            const int columns = std::min(pixelsPerBlock, width - x0);
            scratch.clearReach(plan, height);
            float *in = scratch.a.data() + size_t(plan.margin + plan.reach) * lanes;
            for (int y = 0; y < height; ++y) {
                const quint16 *line = middle.get() + (size_t(y) * width + x0) * 4;
                float *cell = in + size_t(y) * lanes;
                for (int k = 0; k < columns * 4; ++k)
                    cell[k] = float(line[k]) * (1.0f / fixedScale);
                for (int k = columns * 4; k < lanes; ++k)
                    cell[k] = 0;
            }
            const float *blurred = runPasses(plan, scratch.a.data(), scratch.b.data(), height) +
                                   size_t(plan.margin + plan.reach) * lanes;
            for (int y = 0; y < height; ++y) {
                auto *line = reinterpret_cast<quint32 *>(outBits + y * outStride) + x0;
                const float *cell = blurred + size_t(y) * lanes;
                for (int c = 0; c < columns; ++c) {
                    const float *px = cell + c * 4;
                    const auto byte = [](float v) { return quint32(std::clamp(v + 0.5f, 0.0f, 255.0f)); };
                    const quint32 a = byte(px[3]);
                    // Rounding may lift a colour channel just above alpha; keep it premultiplied.
                    const quint32 b = std::min(byte(px[0]), a);
                    const quint32 g = std::min(byte(px[1]), a);
                    const quint32 r = std::min(byte(px[2]), a);
                    line[c] = (a << 24) | (r << 16) | (g << 8) | b;
                }
            }
        }
    });
    return result;
}
