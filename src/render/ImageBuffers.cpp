#include "render/ImageBuffers.h"

#include "core/ImageMemory.h"
#include "render/ParallelFor.h"

#include <algorithm>
#include <cstring>

namespace quarlo {

namespace {
// Rows per chunk: enough to amortise a task, few enough to spread a small picture too.
constexpr int rowsPerChunk = 16;
} // namespace

QImage clearedImage(QSize size) {
    QImage image = allocateImage(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    if (allocatesMapping(size, image.format())) {
        // Already zeros: only fault the pages in, a byte per page, on all threads.
        constexpr qsizetype page = 4096;
        const qsizetype pages = (stride * image.height() + page - 1) / page;
        parallelFor(int(pages), 256, [&](int begin, int end) {
            for (qsizetype p = begin; p < end; ++p)
                bits[p * page] = 0;
        });
        return image;
    }
    parallelFor(image.height(), rowsPerChunk, [&](int begin, int end) {
        std::memset(bits + begin * stride, 0, size_t(end - begin) * stride);
    });
    return image;
}

QImage copiedImage(const QImage &image) {
    if (image.isNull())
        return {};
    QImage copy = allocateImage(image.size(), image.format());
    if (copy.isNull())
        return copy;
    copy.setDevicePixelRatio(image.devicePixelRatio());
    copy.setColorTable(image.colorTable());
    uchar *bits = copy.bits();
    const qsizetype stride = copy.bytesPerLine();
    const size_t rowBytes = size_t(std::min(stride, image.bytesPerLine()));
    parallelFor(image.height(), rowsPerChunk, [&](int begin, int end) {
        for (int y = begin; y < end; ++y)
            std::memcpy(bits + y * stride, image.constScanLine(y), rowBytes);
    });
    return copy;
}

QImage convertedImage(const QImage &image, QImage::Format format) {
    if (image.isNull() || image.format() == format)
        return image;
    QImage converted = allocateImage(image.size(), format);
    if (converted.isNull())
        return converted;
    converted.setDevicePixelRatio(image.devicePixelRatio());
    uchar *bits = converted.bits();
    const qsizetype stride = converted.bytesPerLine();
    const size_t rowBytes = size_t(converted.width()) * size_t(converted.depth() / 8);
    parallelFor(image.height(), rowsPerChunk, [&](int begin, int end) {
        // Qt's own row converters on a view of these rows, so the colours are exactly Qt's.
        QImage rows(image.constScanLine(begin), image.width(), end - begin, image.bytesPerLine(),
                    image.format());
        rows.setColorTable(image.colorTable());
        const QImage done = rows.convertToFormat(format);
        for (int y = begin; y < end; ++y)
            std::memcpy(bits + y * stride, done.constScanLine(y - begin), rowBytes);
    });
    return converted;
}

QImage edgeExtendedImage(const QImage &image, int pad) {
    if (image.isNull() || image.depth() != 32 || pad < 0)
        return {};
    const int width = image.width();
    QImage out = allocateImage(QSize(width + 2 * pad, image.height() + 2 * pad), image.format());
    if (out.isNull())
        return out;
    uchar *bits = out.bits();
    const qsizetype stride = out.bytesPerLine();
    parallelFor(out.height(), rowsPerChunk, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            const int from = std::clamp(y - pad, 0, image.height() - 1);
            const auto *in = reinterpret_cast<const quint32 *>(image.constScanLine(from));
            auto *row = reinterpret_cast<quint32 *>(bits + y * stride);
            std::fill_n(row, pad, in[0]);
            std::memcpy(row + pad, in, size_t(width) * 4);
            std::fill_n(row + pad + width, pad, in[width - 1]);
        }
    });
    return out;
}

} // namespace quarlo
