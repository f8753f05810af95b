#include "render/NoiseTexture.h"

#include "render/ParallelFor.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

namespace {
// Soft light is cb + (2cs - 1) * f(cb), with f = cb(1 - cb) for a dark grain and D(cb) - cb for a
// light one. For opaque pixels cb takes only 256 values, so f is looked up (in 8-bit units) and
// the grain costs a multiply-add per channel instead of a square root and a division.
struct SoftLightTables {
    float dark[256];
    float light[256];
    SoftLightTables() {
        for (int c = 0; c < 256; ++c) {
            const float cb = float(c) / 255.0f;
            const float d = cb <= 0.25f ? ((16 * cb - 12) * cb + 4) * cb : std::sqrt(cb);
            dark[c] = 255.0f * cb * (1 - cb);
            light[c] = 255.0f * (d - cb);
        }
    }
};

inline quint32 blendedChannel(float c, float k, float f) {
    return quint32(std::clamp(c + k * f, 0.0f, 255.0f) + 0.5f);
}
} // namespace

void applyNoiseTexture(QImage &image, double intensity) {
    if (image.isNull() || !(intensity > 0))
        return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    static const SoftLightTables tables;
    const float amount = float(std::min(intensity, 1.0));
    const int width = image.width();
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    parallelFor(image.height(), 32, [&](int begin, int end) {
        std::vector<float> strength(static_cast<size_t>(width));
        for (int y = begin; y < end; ++y) {
            // 2 x grain - 1 for the row first: the hash loop has no branches and vectorises.
            for (int x = 0; x < width; ++x)
                strength[size_t(x)] = 2 * noiseGrain(x, y, amount) - 1;
            auto *row = reinterpret_cast<quint32 *>(bits + y * stride);
            for (int x = 0; x < width; ++x) {
                const quint32 p = row[x];
                const quint32 alpha = p >> 24;
                if (alpha == 0)
                    continue;
                const float k = strength[size_t(x)];
                if (alpha == 255) {
                    const float *f = k <= 0 ? tables.dark : tables.light;
                    const quint32 r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
                    row[x] = 0xff000000u | (blendedChannel(float(r), k, f[r]) << 16) |
                             (blendedChannel(float(g), k, f[g]) << 8) | blendedChannel(float(b), k, f[b]);
                    continue;
                }
                // Partly covered (soft edges): un-premultiplied values are not on the 8-bit grid.
                const float a = float(alpha);
                const float inv = 1.0f / a;
                const float cs = 0.5f * (k + 1);
                const float r = softLight(float((p >> 16) & 0xff) * inv, cs);
                const float gr = softLight(float((p >> 8) & 0xff) * inv, cs);
                const float b = softLight(float(p & 0xff) * inv, cs);
                const auto channel = [a](float v) { return quint32(std::clamp(v, 0.0f, 1.0f) * a + 0.5f); };
                row[x] = (alpha << 24) | (channel(r) << 16) | (channel(gr) << 8) | channel(b);
            }
        }
    });
}
