#pragma once
// A fast reader for the PNG files captures and exports are: 8-bit RGB or RGBA, not interlaced.
// The whole image data is inflated at once (libdeflate, several times zlib's speed), and the rows
// are unfiltered on several threads, split where a row's filter does not refer to the row above.
// Guarantees: the pixels, the format (RGB32 for RGB, ARGB32 for RGBA) and the density (pHYs) are
// what Qt's PNG reader gives for the same file; the colour space and text chunks are not read.
// Any other kind of PNG, and any file with a fault (a bad checksum, data cut short, a chunk out of
// place), gives nothing: the caller then hands the file to Qt's reader, which decides.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <optional>

namespace quarlo {

namespace PngDecoder {
// The size in the header of a PNG this reader may decode (nothing for any other file).
std::optional<QSize> size(const QByteArray &file);
// The picture, or nothing (see above). `threads` 0: one per core this process may use.
std::optional<QImage> decode(const QByteArray &file, int threads = 0);
} // namespace PngDecoder

} // namespace quarlo
