#include "render/NoiseTexture.h"

#include "render/ParallelFor.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <vector>

namespace quarlo {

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

inline float grainAt(int x, int y, float intensity) {
    const float unit = float(hashPosition(quint32(x), quint32(y)) >> 8) * (1.0f / 16777216.0f);
    return 0.5f + (unit - 0.5f) * intensity;
}
} // namespace

float noiseGrain(int x, int y, float intensity) {
    return grainAt(x, y, intensity);
}

float softLight(float cb, float cs) {
    if (cs <= 0.5f)
        return cb - (1 - 2 * cs) * cb * (1 - cb);
    const float d = cb <= 0.25f ? ((16 * cb - 12) * cb + 4) * cb : std::sqrt(cb);
    return cb + (2 * cs - 1) * (d - cb);
}

namespace {
// Soft light is cb + (2cs - 1) * f(cb), with f = cb(1 - cb) for a dark grain and D(cb) - cb for a
// light one. For opaque pixels cb takes only 256 values, so f is looked up and the grain costs an
// integer multiply-add per channel instead of a square root and a division. f is kept in 1/128 of
// an 8-bit step and 2cs - 1 in 1/4096, far finer than the final rounding.
constexpr int strengthBits = 12;
constexpr int tableBits = 7;
constexpr int productShift = strengthBits + tableBits;

struct SoftLightTables {
    int dark[256];
    int light[256];
    SoftLightTables() {
        for (int c = 0; c < 256; ++c) {
            const double cb = c / 255.0;
            const double d = cb <= 0.25 ? ((16 * cb - 12) * cb + 4) * cb : std::sqrt(cb);
            dark[c] = int(std::lround(255.0 * cb * (1 - cb) * (1 << tableBits)));
            light[c] = int(std::lround(255.0 * (d - cb) * (1 << tableBits)));
        }
    }
};

// 2 x grain - 1 of every pixel, which depends only on the position and the intensity. The canvas
// keeps its size while the user moves a slider, so the plane of the last size is kept.
std::mutex planeMutex;
QSize lastSize;
float lastAmount = -1;
std::shared_ptr<const std::vector<qint16>> last;

std::shared_ptr<const std::vector<qint16>> strengthPlane(QSize size, float amount) {
    std::mutex &mutex = planeMutex;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (last && lastSize == size && lastAmount == amount)
            return last;
    }
    const int width = size.width();
    auto plane = std::make_shared<std::vector<qint16>>(size_t(width) * size_t(size.height()));
    parallelFor(size.height(), 32, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            qint16 *row = plane->data() + size_t(y) * size_t(width);
            for (int x = 0; x < width; ++x)
                row[x] = qint16(std::lround((2 * grainAt(x, y, amount) - 1) * (1 << strengthBits)));
        }
    });
    const std::lock_guard<std::mutex> lock(mutex);
    lastSize = size;
    lastAmount = amount;
    last = std::move(plane);
    return last;
}

inline quint32 blendedChannel(int c, int k, int f) {
    return quint32(std::clamp(c + ((k * f + (1 << (productShift - 1))) >> productShift), 0, 255));
}
} // namespace

void forgetGrainPlane() {
    std::shared_ptr<const std::vector<qint16>> gone;
    const std::lock_guard<std::mutex> lock(planeMutex);
    lastSize = QSize();
    lastAmount = -1;
    gone.swap(last);
}

void applyNoiseTexture(QImage &image, double intensity) {
    if (image.isNull() || !(intensity > 0))
        return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    static const SoftLightTables tables;
    const float amount = float(std::min(intensity, 1.0));
    const int width = image.width();
    const std::shared_ptr<const std::vector<qint16>> strengths = strengthPlane(image.size(), amount);
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    parallelFor(image.height(), 32, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            const qint16 *strength = strengths->data() + size_t(y) * size_t(width);
            auto *row = reinterpret_cast<quint32 *>(bits + y * stride);
            for (int x = 0; x < width; ++x) {
                const quint32 p = row[x];
                const quint32 alpha = p >> 24;
                if (alpha == 0)
                    continue;
                const int k = strength[x];
                if (alpha == 255) {
                    const int *f = k <= 0 ? tables.dark : tables.light;
                    const int r = int(p >> 16) & 0xff, g = int(p >> 8) & 0xff, b = int(p) & 0xff;
                    row[x] = 0xff000000u | (blendedChannel(r, k, f[r]) << 16) |
                             (blendedChannel(g, k, f[g]) << 8) | blendedChannel(b, k, f[b]);
                    continue;
                }
                // Partly covered (soft edges): un-premultiplied values are not on the 8-bit grid.
                const float a = float(alpha);
                const float inv = 1.0f / a;
                const float cs = grainAt(x, y, amount);
                const float r = softLight(float((p >> 16) & 0xff) * inv, cs);
                const float gr = softLight(float((p >> 8) & 0xff) * inv, cs);
                const float b = softLight(float(p & 0xff) * inv, cs);
                const auto channel = [a](float v) { return quint32(std::clamp(v, 0.0f, 1.0f) * a + 0.5f); };
                row[x] = (alpha << 24) | (channel(r) << 16) | (channel(gr) << 8) | channel(b);
            }
        }
    });
}

} // namespace quarlo
