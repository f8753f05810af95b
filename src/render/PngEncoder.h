#pragma once
// Fast PNG encoding of large canvases: rows are deflated in parallel blocks (as pigz does) so a
// 4160 x 2480 export encodes well under the single-threaded zlib time, with a file size close to
// zlib's default level. The output is a standard PNG any decoder reads.
#include <QByteArray>
#include <QImage>

// Empty on failure (null image).
QByteArray encodePng(const QImage &image);
