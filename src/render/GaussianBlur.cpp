#include "render/GaussianBlur.h"

#include "render/ParallelFor.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>
#include <vector>

namespace {
// Below this sigma (pixels) the recursive filter's fit degrades; a sampled Gaussian kernel of at
// most 17 taps is exact there and costs no more.
constexpr double smallSigma = 2.0;
// Values processed side by side: 8 pixels x 4 channels, so the inner loops vectorise.
constexpr int lanes = 32;
constexpr int pixelsPerBlock = lanes / 4;
constexpr float fixedScale = 256.0f; // 8 fractional bits in the 16-bit intermediate

// Deriche's fit of exp(-x^2 / 2) for x >= 0: two damped cosine/sine pairs.
constexpr double fitCos[2] = {1.6797, -0.6803};
constexpr double fitSin[2] = {3.7342, -0.2598};
constexpr double fitDecay[2] = {1.7831, 1.7228};
constexpr double fitFrequency[2] = {0.6318, 1.9970};

struct Recursive {
    // g(m) = Re(sum_k c[k] z[k]^m) for m >= 0; complex values as (re, im).
    float zr[2], zi[2], cr[2], ci[2];
    float norm; // 1 / sum over all m of g(m)
};

Recursive recursiveFor(double sigma) {
    Recursive r{};
    double total = 0;
    for (int k = 0; k < 2; ++k) {
        const std::complex<double> z = std::exp(std::complex<double>(-fitDecay[k], fitFrequency[k]) / sigma);
        const std::complex<double> c(fitCos[k], -fitSin[k]);
        r.zr[k] = float(z.real());
        r.zi[k] = float(z.imag());
        r.cr[k] = float(c.real());
        r.ci[k] = float(c.imag());
        // g(0) + 2 sum_{m >= 1} g(m) of one term: c (1 + z) / (1 - z).
        total += (c * (1.0 + z) / (1.0 - z)).real();
    }
    r.norm = float(1.0 / total);
    return r;
}

// Eight floats as one value; GCC lowers it to AVX or to pairs of SSE registers per clone.
typedef float Vec8 __attribute__((vector_size(32)));
typedef float Vec8Unaligned __attribute__((vector_size(32), aligned(4)));
constexpr int vecsPerStep = lanes / 8;

// References rather than values, so no function passes a vector by value across the clones' ABIs.
inline const Vec8Unaligned &load(const float *p) { return *reinterpret_cast<const Vec8Unaligned *>(p); }
inline Vec8Unaligned &slot(float *p) { return *reinterpret_cast<Vec8Unaligned *>(p); }

// The Gaussian along the first axis of `in` (length x lanes, zero outside): a causal pass over
// x[n], x[n-1], ... and an anti-causal pass over x[n+1], x[n+2], ..., each two complex
// first-order recursions starting from rest, so nothing outside the line is ever needed.
__attribute__((target_clones("avx2", "default"))) void recursivePass(const float *__restrict in,
                                                                     float *__restrict out, int length,
                                                                     const Recursive &f) {
    const Vec8 z0r = Vec8{} + f.zr[0], z0i = Vec8{} + f.zi[0], z1r = Vec8{} + f.zr[1], z1i = Vec8{} + f.zi[1];
    const Vec8 c0r = Vec8{} + f.cr[0], c0i = Vec8{} + f.ci[0], c1r = Vec8{} + f.cr[1], c1i = Vec8{} + f.ci[1];
    const Vec8 norm = Vec8{} + f.norm;
    Vec8 ar[vecsPerStep] = {}, ai[vecsPerStep] = {}, br[vecsPerStep] = {}, bi[vecsPerStep] = {};
    for (int n = 0; n < length; ++n) {
        for (int v = 0; v < vecsPerStep; ++v) {
            const Vec8 x = load(in + n * lanes + v * 8);
            const Vec8 nar = x + z0r * ar[v] - z0i * ai[v];
            const Vec8 nai = z0r * ai[v] + z0i * ar[v];
            const Vec8 nbr = x + z1r * br[v] - z1i * bi[v];
            const Vec8 nbi = z1r * bi[v] + z1i * br[v];
            ar[v] = nar;
            ai[v] = nai;
            br[v] = nbr;
            bi[v] = nbi;
            slot(out + n * lanes + v * 8) = c0r * nar - c0i * nai + c1r * nbr - c1i * nbi;
        }
    }
    for (int v = 0; v < vecsPerStep; ++v)
        ar[v] = ai[v] = br[v] = bi[v] = Vec8{};
    for (int n = length - 1; n >= 0; --n) {
        for (int v = 0; v < vecsPerStep; ++v) {
            float *o = out + n * lanes + v * 8;
            slot(o) = (load(o) + c0r * ar[v] - c0i * ai[v] + c1r * br[v] - c1i * bi[v]) * norm;
            // Fold x[n] in for position n - 1.
            const Vec8 x = load(in + n * lanes + v * 8);
            const Vec8 sa = x + ar[v], sb = x + br[v];
            const Vec8 nar = z0r * sa - z0i * ai[v];
            const Vec8 nai = z0r * ai[v] + z0i * sa;
            const Vec8 nbr = z1r * sb - z1i * bi[v];
            const Vec8 nbi = z1r * bi[v] + z1i * sb;
            ar[v] = nar;
            ai[v] = nai;
            br[v] = nbr;
            bi[v] = nbi;
        }
    }
}

// Direct convolution with `weights` (2 x radius + 1, centred) over positions [0, length); `in`
// is readable and zero over [-radius, length + radius).
__attribute__((target_clones("avx2", "default"))) void kernelPass(const float *__restrict in,
                                                                  float *__restrict out, int length,
                                                                  const float *weights, int radius) {
    for (int i = 0; i < length; ++i) {
        Vec8 acc[vecsPerStep] = {};
        for (int j = -radius; j <= radius; ++j) {
            const Vec8 w = Vec8{} + weights[j + radius];
            for (int v = 0; v < vecsPerStep; ++v)
                acc[v] += w * load(in + (i + j) * lanes + v * 8);
        }
        for (int v = 0; v < vecsPerStep; ++v)
            slot(out + i * lanes + v * 8) = acc[v];
    }
}

struct Plan {
    std::vector<float> kernel; // small sigmas: sampled weights; else the recursive filter
    Recursive recursive{};
    int pad = 0; // zeros the kernel reads beyond each end of the line
};

Plan makePlan(double sigma) {
    Plan plan;
    if (sigma < smallSigma) {
        const int radius = int(std::ceil(4 * sigma));
        double total = 0;
        std::vector<double> w(2 * radius + 1);
        for (int i = -radius; i <= radius; ++i)
            total += w[i + radius] = std::exp(-double(i * i) / (2 * sigma * sigma));
        for (double v : w)
            plan.kernel.push_back(float(v / total));
        plan.pad = radius;
    } else {
        plan.recursive = recursiveFor(sigma);
    }
    return plan;
}

// One line of `length` values (x lanes) at `in`, result written to `out`.
void blurLine(const Plan &plan, const float *in, float *out, int length) {
    if (!plan.kernel.empty())
        kernelPass(in, out, length, plan.kernel.data(), plan.pad);
    else
        recursivePass(in, out, length, plan.recursive);
}

// Per-thread working lines: input with `pad` zeros at both ends, and output.
struct Scratch {
    std::vector<float> in, out;
    Scratch(const Plan &plan, int length)
        : in(size_t(length + 2 * plan.pad) * lanes, 0.0f)
        , out(size_t(length) * lanes, 0.0f) {}
    float *line(const Plan &plan) { return in.data() + size_t(plan.pad) * lanes; }
};
} // namespace

QImage gaussianBlur(const QImage &source, double sigma) {
    QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull() || !(sigma > 0.2))
        return image;
    const int width = image.width();
    const int height = image.height();
    // Far beyond the picture's size the result is practically empty anyway; the cap keeps the
    // recursion's decay well inside float precision.
    sigma = std::min(sigma, std::max(256.0, 4.0 * std::max(width, height)));
    const Plan plan = makePlan(sigma);

    // Horizontal pass, 8 rows at a time, into a 16-bit fixed-point intermediate.
    std::unique_ptr<quint16[]> middle(new quint16[size_t(width) * height * 4]);
    const int rowBlocks = (height + pixelsPerBlock - 1) / pixelsPerBlock;
    parallelFor(rowBlocks, 1, [&](int blockBegin, int blockEnd) {
        Scratch scratch(plan, width);
        for (int block = blockBegin; block < blockEnd; ++block) {
            const int y0 = block * pixelsPerBlock;
            const int rows = std::min(pixelsPerBlock, height - y0);
            float *in = scratch.line(plan);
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
            blurLine(plan, in, scratch.out.data(), width);
            const float *result = scratch.out.data();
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

    // Vertical pass, 8 columns at a time, back to 8 bits.
    QImage result(width, height, QImage::Format_ARGB32_Premultiplied);
    if (result.isNull())
        return {};
    const int columnBlocks = (width + pixelsPerBlock - 1) / pixelsPerBlock;
    uchar *outBits = result.bits();
    const qsizetype outStride = result.bytesPerLine();
    parallelFor(columnBlocks, 1, [&](int blockBegin, int blockEnd) {
        Scratch scratch(plan, height);
        for (int block = blockBegin; block < blockEnd; ++block) {
            const int x0 = block * pixelsPerBlock;
            const int columns = std::min(pixelsPerBlock, width - x0);
            float *in = scratch.line(plan);
            for (int y = 0; y < height; ++y) {
                const quint16 *line = middle.get() + (size_t(y) * width + x0) * 4;
                float *cell = in + size_t(y) * lanes;
                for (int k = 0; k < columns * 4; ++k)
                    cell[k] = float(line[k]) * (1.0f / fixedScale);
                for (int k = columns * 4; k < lanes; ++k)
                    cell[k] = 0;
            }
            blurLine(plan, in, scratch.out.data(), height);
            const float *blurred = scratch.out.data();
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
