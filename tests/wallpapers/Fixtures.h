#pragma once
// Real fixture files for the loader and discovery tests, made at run time with Qt, ffmpeg and
// heif-enc so nothing binary is committed.
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace fixtures {

// Runs a program with an argument list; true when it exits with status 0.
bool run(const QString &program, const QStringList &arguments);
bool haveTool(const QString &program);

// A picture with its left half `left` and right half `right`.
QImage twoTone(QSize size, QColor left, QColor right);
bool writePng(const QString &path, const QImage &image);
// One PNG chunk: length, type, data and CRC.
QByteArray pngChunk(const char *type, const QByteArray &data);
// A PNG of exactly `bytes` bytes (noise, padded with an ancillary chunk); false if it cannot fit.
bool writePngOfSize(const QString &path, qint64 bytes, QSize size = QSize(64, 64));
// A valid all-black 8-bit grey PNG of the given size whose deflate stream is built by hand, so a
// picture far above the decode cap costs a few megabytes on disk and no memory to make.
bool writeHugeBlankPng(const QString &path, int width, int height);
// A video of solid colour segments (colour, seconds) at 10 frames per second, H.264; `rotate`
// writes a display rotation into the container.
bool writeVideo(const QString &path, QSize size, const std::vector<std::pair<QColor, double>> &segments,
                int rotate = 0);
// Remuxes `source` into `path` with a display rotation (counter-clockwise degrees); removes `source`.
bool withRotation(const QString &source, const QString &path, int rotate);
bool writeHeic(const QString &path, const QImage &image);

// The mean colour of a rectangle of `image`.
QColor meanColor(const QImage &image, QRect rect);
// True when `c` is close to `expected` (lossy codecs shift colours a little).
bool near(QColor c, QColor expected, int tolerance = 40);

} // namespace fixtures
