#include "render/Checkerboard.h"

#include "render/ParallelFor.h"

#include <algorithm>
#include <cmath>

namespace quarlo {

void fillCheckerboard(QImage &image, double squarePixels) {
    if (image.isNull())
        return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    const double square = std::max(1.0, squarePixels);
    const int width = image.width();
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    parallelFor(image.height(), 64, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            auto *row = reinterpret_cast<quint32 *>(bits + y * stride);
            const bool oddRow = (long(std::floor(y / square)) & 1) != 0;
            for (int x = 0; x < width;) {
                const long column = long(std::floor(x / square));
                const int runEnd = std::min(width, int(std::ceil((column + 1) * square)));
                const quint32 color = ((column & 1) != 0) != oddRow ? checkerboardDark : checkerboardLight;
                std::fill(row + x, row + std::max(runEnd, x + 1), color);
                x = std::max(runEnd, x + 1);
            }
        }
    });
}

} // namespace quarlo
