#include "render/ColorAdjustments.h"

#include "render/ParallelFor.h"

#include <algorithm>

ColorAdjustment colorAdjustmentFromPercent(double saturationPercent, double brightnessPercent) {
    return {saturationPercent / 100.0, (brightnessPercent - 100.0) / 100.0};
}

namespace {
void adjustRow(quint32 *row, int width, float s, float b) {
    for (int x = 0; x < width; ++x) {
        const quint32 p = row[x];
        const float a = float(p >> 24);
        // A transparent pixel has no colour to adjust and stays transparent.
        const float inv = a > 0 ? 1.0f / a : 0.0f;
        const float r = float((p >> 16) & 0xff) * inv;
        const float g = float((p >> 8) & 0xff) * inv;
        const float bl = float(p & 0xff) * inv;
        const float luma = 0.2126f * r + 0.7152f * g + 0.0722f * bl;
        const float nr = std::clamp(luma + s * (r - luma) + b, 0.0f, 1.0f);
        const float ng = std::clamp(luma + s * (g - luma) + b, 0.0f, 1.0f);
        const float nb = std::clamp(luma + s * (bl - luma) + b, 0.0f, 1.0f);
        const quint32 R = quint32(nr * a + 0.5f);
        const quint32 G = quint32(ng * a + 0.5f);
        const quint32 B = quint32(nb * a + 0.5f);
        row[x] = (p & 0xff000000u) | (R << 16) | (G << 8) | B;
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
