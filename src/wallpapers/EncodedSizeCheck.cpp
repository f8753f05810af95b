#include "wallpapers/EncodedSizeCheck.h"

#include <cstdint>

namespace quarlo {

namespace {

// Up to this many pixels (16 MB as ARGB32) nothing is checked.
constexpr std::int64_t alwaysAllowedPixels = 4 * 1024 * 1024;
// Deflate's largest expansion is 1032:1; the slack covers the zlib and chunk framing.
constexpr std::int64_t deflateRatio = 1040;
// A Huffman-coded JPEG spends at least one bit per 8 x 8 block of each component, at most 512
// pixels a byte; twice that leaves room for arithmetic coding's better ratios on flat pictures.
constexpr std::int64_t jpegPixelsPerByte = 1024;

std::int64_t pngBitsPerPixel(const QByteArray &head) {
    // Signature (8), IHDR length and type (8), width, height (8), then depth and colour type.
    if (head.size() < 26 || !head.startsWith("\x89PNG\r\n\x1a\n") || head.mid(12, 4) != "IHDR")
        return 0;
    const int depth = uchar(head[24]);
    int channels = 0;
    switch (uchar(head[25])) {
    case 0: // grey
    case 3: // palette
        channels = 1;
        break;
    case 2: // RGB
        channels = 3;
        break;
    case 4: // grey + alpha
        channels = 2;
        break;
    case 6: // RGBA
        channels = 4;
        break;
    default:
        return 0;
    }
    if (depth != 1 && depth != 2 && depth != 4 && depth != 8 && depth != 16)
        return 0;
    return std::int64_t(depth) * channels;
}

} // namespace

bool declaredSizeFitsFile(const QByteArray &format, const QByteArray &head, QSize declared,
                          qint64 fileBytes) {
    if (!declared.isValid())
        return true; // nothing declared: the decoder's own checks and the allocation limit hold
    const std::int64_t pixels = std::int64_t(declared.width()) * declared.height();
    if (pixels <= alwaysAllowedPixels)
        return true;
    const std::int64_t bytes = fileBytes < 0 ? 0 : fileBytes;
    if (format == "png") {
        const std::int64_t bits = pngBitsPerPixel(head);
        if (bits == 0)
            return false; // a PNG whose header says nothing sensible is not decoded at this size
        // The filtered scanlines hold at least width x height x bits / 8 bytes.
        return pixels / 8 * bits <= bytes * deflateRatio;
    }
    if (format == "jpeg" || format == "jpg")
        return pixels <= bytes * jpegPixelsPerByte;
    return true;
}

} // namespace quarlo
