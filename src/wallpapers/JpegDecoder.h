#pragma once
// JPEG pictures through libjpeg directly, for the plain case: three colour channels or one grey
// one, no EXIF, ICC or comment markers. Guarantees: the pixels, the format (RGB32, or Grayscale8
// for grey) and the density are what Qt's JPEG reader gives for the same file and scale, without
// Qt's image plugins being looked up and loaded (a few milliseconds on first use). Any other
// file, and any file libjpeg warns about (cut short, damaged), gives nothing: the caller hands it
// to Qt's reader, which decides.
#include <QByteArray>
#include <QImage>
#include <optional>

namespace quarlo {

namespace JpegDecoder {
// The stored size of a JPEG this reader may decode (nothing for any other file).
std::optional<QSize> size(const QByteArray &file);
// The picture at 1/`reduction` of its stored size (1, 2, 4 or 8; libjpeg's own scaling, as Qt
// asks for it when the reduction divides the size exactly).
std::optional<QImage> decode(const QByteArray &file, int reduction = 1);
} // namespace JpegDecoder

} // namespace quarlo
