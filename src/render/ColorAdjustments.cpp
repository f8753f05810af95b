#include "render/ColorAdjustments.h"

#include "render/ParallelFor.h"
#include "render/TargetClones.h"

#include <algorithm>
#include <cstring>

namespace quarlo {

ColorAdjustment colorAdjustmentFromPercent(double saturationPercent, double brightnessPercent) {
    return {saturationPercent / 100.0, (brightnessPercent - 100.0) / 100.0};
}

namespace {
// Eight pixels at a time; GCC lowers these to AVX2 or to pairs of SSE registers per clone.
typedef quint32 Pixels8 __attribute__((vector_size(32)));
typedef qint32 Ints8 __attribute__((vector_size(32)));
typedef float Floats8 __attribute__((vector_size(32)));

// On premultiplied values the adjustment needs no division: saturation about the luma is linear,
// so it commutes with the multiplication by alpha; adding b becomes adding b x alpha; clamping to
// 0...1 becomes clamping to 0...alpha. A transparent pixel therefore stays transparent.
// Rows are only 4-byte aligned: the pixels travel through memcpy, which both compilers turn into
// unaligned vector moves.
__attribute__((always_inline)) inline void adjustEight(quint32 *pixels, float s, float b) {
    Pixels8 p;
    std::memcpy(&p, pixels, sizeof p);
    const Floats8 a = __builtin_convertvector(Ints8(p >> 24), Floats8);
    const Floats8 r = __builtin_convertvector(Ints8((p >> 16) & 0xff), Floats8);
    const Floats8 g = __builtin_convertvector(Ints8((p >> 8) & 0xff), Floats8);
    const Floats8 bl = __builtin_convertvector(Ints8(p & 0xff), Floats8);
    const Floats8 luma = 0.2126f * r + 0.7152f * g + 0.0722f * bl;
    const Floats8 shift = b * a;
    const Floats8 zero{};
    Floats8 nr = luma + s * (r - luma) + shift;
    Floats8 ng = luma + s * (g - luma) + shift;
    Floats8 nb = luma + s * (bl - luma) + shift;
    nr = nr > a ? a : nr;
    ng = ng > a ? a : ng;
    nb = nb > a ? a : nb;
    nr = nr < zero ? zero : nr;
    ng = ng < zero ? zero : ng;
    nb = nb < zero ? zero : nb;
    const Pixels8 R = Pixels8(__builtin_convertvector(nr + 0.5f, Ints8));
    const Pixels8 G = Pixels8(__builtin_convertvector(ng + 0.5f, Ints8));
    const Pixels8 B = Pixels8(__builtin_convertvector(nb + 0.5f, Ints8));
    const Pixels8 result = (p & 0xff000000u) | (R << 16) | (G << 8) | B;
    std::memcpy(pixels, &result, sizeof result);
}

QUARLO_AVX2_CLONES void adjustRow(quint32 *row, int width, float s, float b) {
    int x = 0;
    for (; x + 8 <= width; x += 8)
        adjustEight(row + x, s, b);
    if (x < width) {
        quint32 tail[8] = {};
        std::memcpy(tail, row + x, size_t(width - x) * 4);
        adjustEight(tail, s, b);
        std::memcpy(row + x, tail, size_t(width - x) * 4);
    }
}
} // namespace

void adjustColors(QImage &image, double saturation, double brightness) {
    if (image.isNull() || isIdentityAdjustment(saturation, brightness))
        return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    const int width = image.width();
    const float s = float(saturation);
    const float b = float(brightness);
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    parallelFor(image.height(), 32, [&](int begin, int end) {
        for (int y = begin; y < end; ++y)
            adjustRow(reinterpret_cast<quint32 *>(bits + y * stride), width, s, b);
    });
}

} // namespace quarlo
