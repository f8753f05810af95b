#include "render/GaussianBlur.h"

#include "core/ImageMemory.h"
#include "render/ImageBuffers.h"
#include "render/ParallelFor.h"
#include "render/TargetClones.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace quarlo {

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
    // Steady states for a line continued by its end values: a constant x before the start leaves
    // the causal recursion at x / (1 - z), after the end the anti-causal one at x z / (1 - z).
    float pr[2], pi[2], qr[2], qi[2];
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
        const std::complex<double> p = 1.0 / (1.0 - z), q = z / (1.0 - z);
        r.pr[k] = float(p.real());
        r.pi[k] = float(p.imag());
        r.qr[k] = float(q.real());
        r.qi[k] = float(q.imag());
        // g(0) + 2 sum_{m >= 1} g(m) of one term: c (1 + z) / (1 - z).
        total += (c * (1.0 + z) / (1.0 - z)).real();
    }
    r.norm = float(1.0 / total);
    return r;
}

// Eight floats as one value; GCC lowers it to AVX or to pairs of SSE registers per clone.
typedef float Vec8 __attribute__((vector_size(32)));
constexpr int vecsPerStep = lanes / 8;

// Unaligned access through memcpy: clang keeps a vector type's natural 32-byte alignment for
// loads through a reference even when the typedef lowers it, and lines are only float-aligned.
__attribute__((always_inline)) inline void load(const float *p, Vec8 &out) {
    std::memcpy(&out, p, sizeof(Vec8));
}
__attribute__((always_inline)) inline void store(float *p, const Vec8 &v) {
    std::memcpy(p, &v, sizeof(Vec8));
}

// The Gaussian along the first axis of `in` (length x lanes): a causal pass over x[n], x[n-1],
// ... and an anti-causal pass over x[n+1], x[n+2], ..., each two complex first-order recursions.
// They start from rest (zero outside) or, with `extend`, from the steady state of the line's end
// values repeated for ever; either way nothing outside the line is ever read.
QUARLO_AVX2_CLONES void recursivePass(const float *__restrict in, float *__restrict out, int length,
                                      const Recursive &f, bool extend) {
    const Vec8 z0r = Vec8{} + f.zr[0], z0i = Vec8{} + f.zi[0], z1r = Vec8{} + f.zr[1], z1i = Vec8{} + f.zi[1];
    const Vec8 c0r = Vec8{} + f.cr[0], c0i = Vec8{} + f.ci[0], c1r = Vec8{} + f.cr[1], c1i = Vec8{} + f.ci[1];
    const Vec8 norm = Vec8{} + f.norm;
    Vec8 ar[vecsPerStep] = {}, ai[vecsPerStep] = {}, br[vecsPerStep] = {}, bi[vecsPerStep] = {};
    if (extend && length > 0) {
        for (int v = 0; v < vecsPerStep; ++v) {
            Vec8 x;
            load(in + v * 8, x);
            ar[v] = x * f.pr[0];
            ai[v] = x * f.pi[0];
            br[v] = x * f.pr[1];
            bi[v] = x * f.pi[1];
        }
    }
    for (int n = 0; n < length; ++n) {
        for (int v = 0; v < vecsPerStep; ++v) {
            Vec8 x;
            load(in + n * lanes + v * 8, x);
            const Vec8 nar = x + z0r * ar[v] - z0i * ai[v];
            const Vec8 nai = z0r * ai[v] + z0i * ar[v];
            const Vec8 nbr = x + z1r * br[v] - z1i * bi[v];
            const Vec8 nbi = z1r * bi[v] + z1i * br[v];
            ar[v] = nar;
            ai[v] = nai;
            br[v] = nbr;
            bi[v] = nbi;
            store(out + n * lanes + v * 8, c0r * nar - c0i * nai + c1r * nbr - c1i * nbi);
        }
    }
    for (int v = 0; v < vecsPerStep; ++v) {
        if (extend && length > 0) {
            Vec8 x;
            load(in + (length - 1) * lanes + v * 8, x);
            ar[v] = x * f.qr[0];
            ai[v] = x * f.qi[0];
            br[v] = x * f.qr[1];
            bi[v] = x * f.qi[1];
        } else {
            ar[v] = ai[v] = br[v] = bi[v] = Vec8{};
        }
    }
    for (int n = length - 1; n >= 0; --n) {
        for (int v = 0; v < vecsPerStep; ++v) {
            float *o = out + n * lanes + v * 8;
            Vec8 y, x;
            load(o, y);
            store(o, (y + c0r * ar[v] - c0i * ai[v] + c1r * br[v] - c1i * bi[v]) * norm);
            // Fold x[n] in for position n - 1.
            load(in + n * lanes + v * 8, x);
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
// is readable over [-radius, length + radius) (zeros, or the end values repeated).
QUARLO_AVX2_CLONES void kernelPass(const float *__restrict in, float *__restrict out, int length,
                                   const float *weights, int radius) {
    for (int i = 0; i < length; ++i) {
        Vec8 acc[vecsPerStep] = {};
        for (int j = -radius; j <= radius; ++j) {
            const Vec8 w = Vec8{} + weights[j + radius];
            for (int v = 0; v < vecsPerStep; ++v) {
                Vec8 x;
                load(in + (i + j) * lanes + v * 8, x);
                acc[v] += w * x;
            }
        }
        for (int v = 0; v < vecsPerStep; ++v)
            store(out + i * lanes + v * 8, acc[v]);
    }
}

struct Plan {
    std::vector<float> kernel; // small sigmas: sampled weights; else the recursive filter
    Recursive recursive{};
    int pad = 0;         // values the kernel reads beyond each end of the line
    bool extend = false; // the line continues with its end values instead of zeros
};

Plan makePlan(double sigma, BlurEdges edges) {
    Plan plan;
    plan.extend = edges == BlurEdges::extended;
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

// One line of `length` values (x lanes) at `in` (a Scratch line, pads included), result written
// to `out`.
void blurLine(const Plan &plan, float *in, float *out, int length) {
    if (!plan.kernel.empty()) {
        if (plan.extend && length > 0) {
            for (int p = 1; p <= plan.pad; ++p) {
                std::memcpy(in - p * lanes, in, lanes * sizeof(float));
                std::memcpy(in + (length - 1 + p) * lanes, in + (length - 1) * lanes, lanes * sizeof(float));
            }
        }
        kernelPass(in, out, length, plan.kernel.data(), plan.pad);
    } else {
        recursivePass(in, out, length, plan.recursive, plan.extend);
    }
}

// Per-thread working lines: input with `pad` zeros at both ends, and output. Kept per thread and
// only grown: a fresh line of a wide picture is a fresh mapping of memory each time otherwise.
struct Scratch {
    std::vector<float> in, out;
    const Plan *plan = nullptr;
    float *line() { return in.data() + size_t(plan->pad) * lanes; }
};

Scratch &scratchFor(const Plan &plan, int length) {
    thread_local Scratch scratch;
    const size_t inSize = size_t(length + 2 * plan.pad) * lanes;
    if (scratch.in.size() < inSize)
        scratch.in.resize(inSize);
    if (scratch.out.size() < size_t(length) * lanes)
        scratch.out.resize(size_t(length) * lanes);
    // The pads are read as zeros; the line between them is written before every use.
    std::fill_n(scratch.in.data(), size_t(plan.pad) * lanes, 0.0f);
    std::fill_n(scratch.in.data() + size_t(plan.pad + length) * lanes, size_t(plan.pad) * lanes, 0.0f);
    scratch.plan = &plan;
    return scratch;
}

// Premultiplied pixels as 16-bit fixed point with 8 fractional bits, channels in QImage's memory
// order (B, G, R, A). Between the passes and at reduced size this keeps the rounding far below
// one 8-bit step.
// Four 16-bit channels a pixel: the layout of RGBA64, whose image memory (huge pages for a large
// plane) spares the threads of a pass contending for the page tables while they fault it in.
struct Plane {
    int width = 0;
    int height = 0;
    QImage storage;
    quint16 *data = nullptr;
    Plane(int w, int h)
        : width(w)
        , height(h)
        , storage(allocateImage(QSize(w, h), QImage::Format_RGBA64)) {
        if (storage.isNull())
            throw std::bad_alloc();
        data = reinterpret_cast<quint16 *>(storage.bits());
    }
    quint16 *row(int y) { return data + size_t(y) * size_t(width) * 4; }
    const quint16 *row(int y) const { return data + size_t(y) * size_t(width) * 4; }
};

inline quint16 toFixed(float v) {
    return quint16(std::clamp(v * fixedScale + 0.5f, 0.0f, 65535.0f));
}

// Horizontal pass, 8 rows at a time: `load(y, cells)` writes row y's 4 channels per pixel as
// floats at cells + x * lanes.
template<typename Load> void horizontalPass(const Plan &plan, int width, int height, Load load, Plane &out) {
    const int rowBlocks = (height + pixelsPerBlock - 1) / pixelsPerBlock;
    parallelFor(rowBlocks, 1, [&](int blockBegin, int blockEnd) {
        Scratch &scratch = scratchFor(plan, width);
        for (int block = blockBegin; block < blockEnd; ++block) {
            const int y0 = block * pixelsPerBlock;
            const int rows = std::min(pixelsPerBlock, height - y0);
            float *in = scratch.line();
            for (int r = 0; r < pixelsPerBlock; ++r) {
                if (r < rows) {
                    load(y0 + r, in + r * 4);
                } else {
                    for (int x = 0; x < width; ++x)
                        std::fill_n(in + size_t(x) * lanes + r * 4, 4, 0.0f);
                }
            }
            blurLine(plan, in, scratch.out.data(), width);
            const float *result = scratch.out.data();
            for (int r = 0; r < rows; ++r) {
                quint16 *line = out.row(y0 + r);
                for (int x = 0; x < width; ++x) {
                    const float *cell = result + size_t(x) * lanes + r * 4;
                    for (int c = 0; c < 4; ++c)
                        line[x * 4 + c] = toFixed(cell[c]);
                }
            }
        }
    });
}

// Vertical pass, 8 columns at a time: `store(y, x0, columns, cells)` receives row y's result for
// columns x0 ... x0 + columns - 1, 4 floats per pixel.
template<typename Store> void verticalPass(const Plan &plan, const Plane &in, Store store) {
    const int width = in.width;
    const int height = in.height;
    const int columnBlocks = (width + pixelsPerBlock - 1) / pixelsPerBlock;
    parallelFor(columnBlocks, 1, [&](int blockBegin, int blockEnd) {
        Scratch &scratch = scratchFor(plan, height);
        for (int block = blockBegin; block < blockEnd; ++block) {
            const int x0 = block * pixelsPerBlock;
            const int columns = std::min(pixelsPerBlock, width - x0);
            float *cells = scratch.line();
            for (int y = 0; y < height; ++y) {
                const quint16 *line = in.row(y) + size_t(x0) * 4;
                float *cell = cells + size_t(y) * lanes;
                for (int k = 0; k < columns * 4; ++k)
                    cell[k] = float(line[k]) * (1.0f / fixedScale);
                for (int k = columns * 4; k < lanes; ++k)
                    cell[k] = 0;
            }
            blurLine(plan, cells, scratch.out.data(), height);
            const float *blurred = scratch.out.data();
            for (int y = 0; y < height; ++y)
                store(y, x0, columns, blurred + size_t(y) * lanes);
        }
    });
}

inline quint32 packPremultiplied(float b, float g, float r, float a) {
    const auto byte = [](float v) { return quint32(std::clamp(v + 0.5f, 0.0f, 255.0f)); };
    const quint32 A = byte(a);
    // Rounding may lift a colour channel just above alpha; keep it premultiplied.
    return (A << 24) | (std::min(byte(r), A) << 16) | (std::min(byte(g), A) << 8) | std::min(byte(b), A);
}

// Each factor x factor block averaged into one pixel; pixels beyond the picture count as zeros,
// or with `extend` as copies of the last column and row, as the blur treats the outside. Two
// channels share each 32-bit sum (16 bits each: at most 16 x 255), so a pixel costs two masks and
// two adds.
template<int factor> Plane downsampled(const QImage &image, bool extend) {
    const int width = image.width();
    const int height = image.height();
    Plane out((width + factor - 1) / factor, (height + factor - 1) / factor);
    const float scale = fixedScale / float(factor * factor);
    const int whole = width / factor;
    parallelFor(out.height, 4, [&](int begin, int end) {
        std::vector<quint32> blueRed(out.width), greenAlpha(out.width);
        for (int j = begin; j < end; ++j) {
            std::fill(blueRed.begin(), blueRed.end(), 0u);
            std::fill(greenAlpha.begin(), greenAlpha.end(), 0u);
            for (int r = j * factor; r < (j + 1) * factor; ++r) {
                if (r >= height && !extend)
                    break;
                const int y = std::min(r, height - 1);
                const auto *line = reinterpret_cast<const quint32 *>(image.constScanLine(y));
                for (int i = 0; i < whole; ++i) {
                    quint32 br = 0, ga = 0;
                    for (int k = 0; k < factor; ++k) {
                        const quint32 p = line[i * factor + k];
                        br += p & 0x00ff00ffu;
                        ga += (p >> 8) & 0x00ff00ffu;
                    }
                    blueRed[i] += br;
                    greenAlpha[i] += ga;
                }
                for (int x = whole * factor; x < width; ++x) {
                    blueRed[whole] += line[x] & 0x00ff00ffu;
                    greenAlpha[whole] += (line[x] >> 8) & 0x00ff00ffu;
                }
                if (extend && width % factor != 0) {
                    for (int x = width; x < (whole + 1) * factor; ++x) {
                        blueRed[whole] += line[width - 1] & 0x00ff00ffu;
                        greenAlpha[whole] += (line[width - 1] >> 8) & 0x00ff00ffu;
                    }
                }
            }
            quint16 *row = out.row(j);
            for (int i = 0; i < out.width; ++i) {
                row[i * 4 + 0] = quint16(float(blueRed[i] & 0xffff) * scale + 0.5f);
                row[i * 4 + 1] = quint16(float(greenAlpha[i] & 0xffff) * scale + 0.5f);
                row[i * 4 + 2] = quint16(float(blueRed[i] >> 16) * scale + 0.5f);
                row[i * 4 + 3] = quint16(float(greenAlpha[i] >> 16) * scale + 0.5f);
            }
        }
    });
    return out;
}

// Where output pixel i samples a plane `factor` times smaller: the two samples and the weight of
// the second. Beyond the outermost sample centres the line is extrapolated, which follows a
// blurred edge far better than holding the last value.
struct Tap {
    int first = 0;
    float weight = 0;
};
std::vector<Tap> tapsFor(int outputLength, int planeLength, int factor, int ring) {
    std::vector<Tap> taps(outputLength);
    for (int i = 0; i < outputLength; ++i) {
        const double u = (i + 0.5) / factor - 0.5 + ring;
        const int first = planeLength < 2 ? 0 : std::clamp(int(std::floor(u)), 0, planeLength - 2);
        taps[i] = {first, planeLength < 2 ? 0.0f : float(u - first)};
    }
    return taps;
}

// One pixel's four channels side by side (an SSE register on every x86-64).
typedef float Pixel4 __attribute__((vector_size(16)));
typedef qint32 Int4 __attribute__((vector_size(16)));
typedef quint8 Bytes16 __attribute__((vector_size(16)));

// One output row from a row of the plane already interpolated vertically.
QUARLO_AVX2_CLONES void enlargeRow(const Pixel4 *line, const Tap *columns, int width, int second,
                                   quint32 *out) {
    const Pixel4 low{}, high = Pixel4{} + 255.0f;
    for (int x = 0; x < width; ++x) {
        const Tap column = columns[x];
        const Pixel4 left = line[column.first];
        const Pixel4 right = line[column.first + second];
        Pixel4 v = left + column.weight * (right - left) + 0.5f;
        v = v < low ? low : v;
        v = v > high ? high : v;
        // Rounding may lift a colour channel just above alpha; keep it premultiplied.
        const Pixel4 alpha = __builtin_shufflevector(v, v, 3, 3, 3, 3);
        v = v > alpha ? alpha : v;
        // The low byte of each 32-bit lane, gathered into one pixel.
        const Bytes16 lanes = Bytes16(__builtin_convertvector(v, Int4));
        const Bytes16 packed =
            __builtin_shufflevector(lanes, lanes, 0, 4, 8, 12, 0, 4, 8, 12, 0, 4, 8, 12, 0, 4, 8, 12);
        std::memcpy(out + x, &packed, 4);
    }
}

// Bilinear enlargement of `plane` into `result` (Format_ARGB32_Premultiplied, writable); `ring`
// blocks of the plane lie outside the picture on every side.
void upsampleInto(const Plane &plane, int factor, QImage &result, int ring = 0) {
    const int width = result.width();
    const int height = result.height();
    const std::vector<Tap> columns = tapsFor(width, plane.width, factor, ring);
    const std::vector<Tap> rows = tapsFor(height, plane.height, factor, ring);
    const int second = plane.width < 2 ? 0 : 1;
    uchar *bits = result.bits();
    const qsizetype stride = result.bytesPerLine();
    parallelFor(height, 16, [&](int begin, int end) {
        std::vector<Pixel4> line(size_t(plane.width));
        for (int y = begin; y < end; ++y) {
            const Tap tap = rows[y];
            const quint16 *above = plane.row(tap.first);
            const quint16 *below = plane.row(std::min(tap.first + 1, plane.height - 1));
            const float wb = tap.weight * (1.0f / fixedScale);
            const float wa = (1.0f / fixedScale) - wb;
            for (int i = 0; i < plane.width; ++i)
                for (int c = 0; c < 4; ++c)
                    line[i][c] = wa * float(above[i * 4 + c]) + wb * float(below[i * 4 + c]);
            enlargeRow(line.data(), columns.data(), width, second,
                       reinterpret_cast<quint32 *>(bits + y * stride));
        }
    });
}

// Above these sigmas (pixels) the blur runs on a picture 2 or 4 times smaller in each direction:
// the result is then so smooth that the reduction and the bilinear enlargement stay inside
// one 8-bit step of the exact Gaussian, and it costs a quarter or a sixteenth. The factor steps
// at fixed sigmas, so the cost stays flat across the wide blurs.
constexpr double halfSizeFrom = 10;
constexpr double quarterSizeFrom = 24;

int reductionFor(double sigma, QSize size) {
    const int factor = gaussianBlurReduction(sigma);
    // A picture only a few samples across gains nothing from it.
    return std::min(size.width(), size.height()) >= 4 * factor ? factor : 1;
}

// The Gaussian of sigma (full-size pixels) of `image` computed at 1 / factor of its size.
// The reduction (a box of `factor`) and the bilinear enlargement (a triangle of `factor`) blur a
// little themselves; the Gaussian at the reduced size makes up only the rest.
double reducedSigmaFor(double sigma, int factor) {
    const double own = (factor * factor - 1) / 12.0 + factor * factor / 6.0;
    return std::sqrt(std::max(sigma * sigma - own, 1.0)) / factor;
}

// The Gaussian of `sigma` (plane pixels) of a plane.
Plane blurPlane(const Plane &small, double sigma, BlurEdges edges) {
    const Plan plan = makePlan(sigma, edges);
    Plane middle(small.width, small.height);
    horizontalPass(
        plan, small.width, small.height,
        [&](int y, float *cells) {
            const quint16 *line = small.row(y);
            for (int x = 0; x < small.width; ++x)
                for (int c = 0; c < 4; ++c)
                    cells[size_t(x) * lanes + c] = float(line[x * 4 + c]) * (1.0f / fixedScale);
        },
        middle);
    Plane blurred(small.width, small.height);
    verticalPass(plan, middle, [&](int y, int x0, int columns, const float *cells) {
        quint16 *line = blurred.row(y) + size_t(x0) * 4;
        for (int k = 0; k < columns * 4; ++k)
            line[k] = toFixed(cells[k]);
    });
    return blurred;
}

// `small` (the block averages of `image`) with one more block all round, holding the averages of
// the picture's edge pixels repeated outwards. Repeating the outermost block itself would carry
// its mean, not its edge, outwards (a ramp ending at the edge would come out a few levels off far
// into the picture); one such ring is exact for every distance, since beyond it the repeated
// picture is constant across each row and column of blocks.
Plane withEdgeRing(const Plane &small, const QImage &image, int factor) {
    Plane out(small.width + 2, small.height + 2);
    for (int j = 0; j < small.height; ++j)
        std::memcpy(out.row(j + 1) + 4, small.row(j), size_t(small.width) * 4 * sizeof(quint16));
    const int width = image.width(), height = image.height();
    const auto block = [&](int i, int j) {
        float sum[4] = {0, 0, 0, 0};
        for (int y = j * factor; y < (j + 1) * factor; ++y) {
            const auto *line =
                reinterpret_cast<const quint32 *>(image.constScanLine(std::clamp(y, 0, height - 1)));
            for (int x = i * factor; x < (i + 1) * factor; ++x) {
                const quint32 p = line[std::clamp(x, 0, width - 1)];
                for (int c = 0; c < 4; ++c)
                    sum[c] += float((p >> (8 * c)) & 0xff);
            }
        }
        quint16 *cell = out.row(j + 1) + size_t(i + 1) * 4;
        for (int c = 0; c < 4; ++c)
            cell[c] = quint16(sum[c] * fixedScale / float(factor * factor) + 0.5f);
    };
    for (int i = -1; i <= small.width; ++i) {
        block(i, -1);
        block(i, small.height);
    }
    for (int j = 0; j < small.height; ++j) {
        block(-1, j);
        block(small.width, j);
    }
    return out;
}

// The reduced blur; with extended edges the plane keeps its ring of one block (see withEdgeRing),
// so its pixel (i, j) stands for the block at (factor (i - 1), factor (j - 1)).
Plane reducedBlur(const QImage &image, double sigma, int factor, BlurEdges edges) {
    const bool extend = edges == BlurEdges::extended;
    Plane small = factor == 4 ? downsampled<4>(image, extend) : downsampled<2>(image, extend);
    if (extend)
        small = withEdgeRing(small, image, factor);
    return blurPlane(small, reducedSigmaFor(sigma, factor), edges);
}

// The blurred plane without its ring of one block, when it has one.
Plane withoutEdgeRing(const Plane &plane) {
    Plane out(plane.width - 2, plane.height - 2);
    for (int j = 0; j < out.height; ++j)
        std::memcpy(out.row(j), plane.row(j + 1) + 4, size_t(out.width) * 4 * sizeof(quint16));
    return out;
}
} // namespace

int gaussianBlurReduction(double sigma) {
    return sigma >= quarterSizeFrom ? 4 : sigma >= halfSizeFrom ? 2 : 1;
}

namespace {
// The blur of `image` written into `result` of the same size, which may be `image` itself: each
// pass reads all of its input before the last one writes.
void blurInto(const QImage &image, double sigma, QImage &result, BlurEdges edges) {
    const int width = image.width();
    const int height = image.height();
    // Far beyond the picture's size the result is practically empty anyway; the cap keeps the
    // recursion's decay well inside float precision.
    sigma = std::min(sigma, std::max(256.0, 4.0 * std::max(width, height)));
    const int factor = reductionFor(sigma, image.size());
    if (factor > 1) {
        const Plane blurred = reducedBlur(image, sigma, factor, edges);
        upsampleInto(blurred, factor, result, edges == BlurEdges::extended ? 1 : 0);
        return;
    }
    const Plan plan = makePlan(sigma, edges);
    Plane middle(width, height);
    horizontalPass(
        plan, width, height,
        [&](int y, float *cells) {
            const auto *line = reinterpret_cast<const quint32 *>(image.constScanLine(y));
            for (int x = 0; x < width; ++x) {
                const quint32 p = line[x];
                float *cell = cells + size_t(x) * lanes;
                cell[0] = float(p & 0xff);
                cell[1] = float((p >> 8) & 0xff);
                cell[2] = float((p >> 16) & 0xff);
                cell[3] = float(p >> 24);
            }
        },
        middle);
    uchar *bits = result.bits();
    const qsizetype stride = result.bytesPerLine();
    verticalPass(plan, middle, [&](int y, int x0, int columns, const float *cells) {
        auto *line = reinterpret_cast<quint32 *>(bits + y * stride) + x0;
        for (int c = 0; c < columns; ++c) {
            const float *px = cells + c * 4;
            line[c] = packPremultiplied(px[0], px[1], px[2], px[3]);
        }
    });
}
} // namespace

QImage gaussianBlur(const QImage &source, double sigma, BlurEdges edges) {
    const QImage image = convertedImage(source, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull() || !(sigma > 0.2))
        return image;
    QImage result = allocateImage(image.size(), QImage::Format_ARGB32_Premultiplied);
    if (result.isNull())
        return {};
    blurInto(image, sigma, result, edges);
    return result;
}

void gaussianBlurInPlace(QImage &image, double sigma, BlurEdges edges) {
    if (image.isNull() || !(sigma > 0.2))
        return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = convertedImage(image, QImage::Format_ARGB32_Premultiplied);
    image.bits(); // detach first, so reading and writing share one buffer
    blurInto(image, sigma, image, edges);
}

QImage gaussianBlurReduced(const QImage &source, double sigma, int factor, BlurEdges edges) {
    const QImage image = convertedImage(source, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    factor = std::clamp(factor, 1, 4);
    if (factor == 3)
        factor = 2;
    if (factor == 1 || std::min(image.width(), image.height()) < 4 * factor)
        return gaussianBlur(image, sigma, edges);
    sigma = std::min(std::max(sigma, 0.0), std::max(256.0, 4.0 * std::max(image.width(), image.height())));
    Plane blurred = reducedBlur(image, sigma, factor, edges);
    if (edges == BlurEdges::extended)
        blurred = withoutEdgeRing(blurred);
    QImage result = allocateImage(QSize(blurred.width, blurred.height), QImage::Format_ARGB32_Premultiplied);
    if (result.isNull())
        return {};
    parallelFor(blurred.height, 16, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            const quint16 *in = blurred.row(y);
            auto *out = reinterpret_cast<quint32 *>(result.scanLine(y));
            for (int x = 0; x < blurred.width; ++x) {
                const quint16 *px = in + x * 4;
                const float f = 1.0f / fixedScale;
                out[x] = packPremultiplied(px[0] * f, px[1] * f, px[2] * f, px[3] * f);
            }
        }
    });
    return result;
}

QImage gaussianBlurEnlarged(const QImage &reduced, double sigma, int factor, QSize size, BlurEdges edges) {
    const QImage image = convertedImage(reduced, QImage::Format_ARGB32_Premultiplied);
    factor = factor >= 4 ? 4 : 2;
    if (image.isNull() || size.isEmpty() || image.width() != (size.width() + factor - 1) / factor ||
        image.height() != (size.height() + factor - 1) / factor)
        return {};
    QImage result = allocateImage(size, QImage::Format_ARGB32_Premultiplied);
    if (result.isNull())
        return {};
    Plane small(image.width(), image.height());
    parallelFor(image.height(), 16, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            const auto *in = reinterpret_cast<const quint32 *>(image.constScanLine(y));
            quint16 *out = small.row(y);
            for (int x = 0; x < image.width(); ++x)
                for (int c = 0; c < 4; ++c)
                    out[x * 4 + c] = quint16(((in[x] >> (8 * c)) & 0xff) << 8);
        }
    });
    upsampleInto(blurPlane(small, reducedSigmaFor(std::max(sigma, 0.0), factor), edges), factor, result);
    return result;
}

} // namespace quarlo
