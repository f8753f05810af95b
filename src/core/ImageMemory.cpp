#include "core/ImageMemory.h"

#include <cstdint>
#include <limits>
#include <sys/mman.h>

namespace quarlo {

namespace {

constexpr std::size_t hugePage = 2 * 1024 * 1024;

struct Mapping {
    void *base;
    std::size_t length;
};

void unmap(void *info) {
    auto *mapping = static_cast<Mapping *>(info);
    ::munmap(mapping->base, mapping->length);
    delete mapping;
}

qsizetype bytesPerLine(int width, QImage::Format format) {
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    return ((qsizetype(width) * depth + 31) >> 5) << 2;
}

std::size_t imageBytes(QSize size, QImage::Format format) {
    if (size.isEmpty() || format == QImage::Format_Invalid)
        return 0;
    const qsizetype stride = bytesPerLine(size.width(), format);
    if (stride <= 0 || stride > std::numeric_limits<int>::max() ||
        size.height() > std::numeric_limits<qsizetype>::max() / stride)
        return 0;
    return std::size_t(stride) * std::size_t(size.height());
}

} // namespace

bool allocatesMapping(QSize size, QImage::Format format) {
    return imageBytes(size, format) >= hugePage && QImage::toPixelFormat(format).bitsPerPixel() >= 8;
}

QImage allocateImage(QSize size, QImage::Format format) {
    if (!allocatesMapping(size, format))
        return QImage(size, format);
    const std::size_t bytes = imageBytes(size, format);
    // One huge page more, so the pixels can start on a huge-page boundary.
    const std::size_t length = bytes + hugePage;
    void *base = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED)
        return QImage(size, format); // the heap may still manage
    auto *start = reinterpret_cast<uchar *>((reinterpret_cast<std::uintptr_t>(base) + hugePage - 1) &
                                            ~std::uintptr_t(hugePage - 1));
    ::madvise(start, bytes, MADV_HUGEPAGE); // advice only: without it the pages are just smaller
    auto *mapping = new Mapping{base, length};
    QImage image(start, size.width(), size.height(), bytesPerLine(size.width(), format), format, unmap,
                 mapping);
    if (image.isNull())
        unmap(mapping);
    return image;
}

} // namespace quarlo
