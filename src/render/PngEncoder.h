#pragma once
// Fast PNG encoding of large canvases. The rows are split into blocks that are filtered and
// deflated in parallel (DeflateEncoder), each block seeing the 32 KiB of data before it (as pigz
// does), and joined on byte boundaries into one zlib stream whose adler32 is combined from the
// blocks'. Each block becomes its own IDAT chunk, so no pass over the whole output runs on one
// thread.
// Every row gets the PNG filter with the smallest sum of absolute values, which is what keeps the
// file small at a fast deflate effort.
// The output is a standard 8-bit RGB or RGBA PNG that decodes to exactly the input's colours
// (premultiplied input is stored unpremultiplied, as Qt's own conversion does). It is marked sRGB
// and, for a picture of devicePixelRatio other than 1, carries that density (pHYs, dpr x 72 dpi:
// the export's 2 px per point is 144 dpi).
#include <QByteArray>
#include <QImage>

namespace quarlo {

// Empty on failure (null image).
QByteArray encodePng(const QImage &image);

// The same with an explicit deflate effort (1-9) and thread count (0 = one per core), for benchmarks
// and tests that compare settings.
QByteArray encodePng(const QImage &image, int level, int threads);

} // namespace quarlo
