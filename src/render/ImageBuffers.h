#pragma once
// Large canvases allocated, cleared, copied and converted on all render threads. The first write
// to fresh memory costs a page fault per 4 KiB; done on one thread that alone is about 30 ms for a
// 4160 x 2480 canvas, spread over the threads it nearly vanishes.
#include <QImage>

namespace quarlo {

// A fully transparent Format_ARGB32_Premultiplied image (null when it cannot be allocated).
QImage clearedImage(QSize size);
// A deep copy in the same format.
QImage copiedImage(const QImage &image);
// `image` in `format`; the image itself (shared, no copy) when it is already in that format.
QImage convertedImage(const QImage &image, QImage::Format format);
// A 32-bit `image` grown by `pad` pixels on every side, each a copy of the nearest edge pixel:
// smooth sampling up to `pad` pixels beyond the picture then sees its own edge colour, never
// the opposite edge (as a repeating brush would) nor transparency. Null for other formats.
QImage edgeExtendedImage(const QImage &image, int pad);

} // namespace quarlo
