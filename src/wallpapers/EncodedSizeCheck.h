#pragma once
// Whether a PNG or JPEG file is large enough to hold the picture its header declares. Qt
// allocates the whole picture from the header before it reads any pixel data, so a 40-byte JPEG
// declaring 85 megapixels costs 340 MB even though it holds nothing. Both codecs have a hard
// limit on how many pixels one byte can carry (deflate expands at most 1032 times; a Huffman-
// coded JPEG block costs at least one bit), so a declared size beyond that is not a real picture.
// Small pictures always pass: what they can cost is harmless.
#include <QByteArray>
#include <QSize>

namespace quarlo {

// `format` as QImageReader names it ("png", "jpeg"); `head` the file's first bytes (at least the
// 33 of a PNG signature and header chunk). Other formats always pass.
bool declaredSizeFitsFile(const QByteArray &format, const QByteArray &head, QSize declared, qint64 fileBytes);

} // namespace quarlo
