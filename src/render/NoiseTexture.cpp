#include "render/NoiseTexture.h"

#include "render/ParallelFor.h"

#include <algorithm>
#include <cmath>

namespace {
inline quint32 hashPosition(quint32 x, quint32 y) {
    quint32 h = x * 0x9E3779B1u ^ (y * 0x85EBCA77u + 0x165667B1u);
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}
} // namespace

float noiseGrain(int x, int y, float intensity) {
    const float unit = float(hashPosition(quint32(x), quint32(y)) >> 8) * (1.0f / 16777216.0f);
    return 0.5f + (unit - 0.5f) * intensity;
}

float softLight(float cb, float cs) {
    if (cs <= 0.5f)
        return cb - (1 - 2 * cs) * cb * (1 - cb);
    const float d = cb <= 0.25f ? ((16 * cb - 12) * cb + 4) * cb : std::sqrt(cb);
    return cb + (2 * cs - 1) * (d - cb);
}

void applyNoiseTexture(QImage &image, double intensity) {
    if (image.isNull() || !(intensity > 0))
        return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    const float amount = float(std::min(intensity, 1.0));
    const int width = image.width();
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    parallelFor(image.height(), 32, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            auto *row = reinterpret_cast<quint32 *>(bits + y * stride);
            for (int x = 0; x < width; ++x) {
                const quint32 p = row[x];
                const quint32 alpha = p >> 24;
                if (alpha == 0)
                    continue;
                const float a = float(alpha);
                const float inv = 1.0f / a;
                const float g = noiseGrain(x, y, amount);
                const float r = softLight(float((p >> 16) & 0xff) * inv, g);
                const float gr = softLight(float((p >> 8) & 0xff) * inv, g);
                const float b = softLight(float(p & 0xff) * inv, g);
                const auto channel = [a](float v) { return quint32(std::clamp(v, 0.0f, 1.0f) * a + 0.5f); };
                row[x] = (alpha << 24) | (channel(r) << 16) | (channel(gr) << 8) | channel(b);
            }
        }
    });
}
