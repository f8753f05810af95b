// The fast PNG reader against Qt's own on the same bytes: every filter, both colour types, several
// IDAT chunks, density, and the files it must leave to Qt (other kinds, damage).
#include "wallpapers/PngDecoder.h"
#include "Fixtures.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QRandomGenerator>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace quarlo;

namespace {

QByteArray be32(quint32 v) {
    QByteArray b(4, 0);
    qToBigEndian(v, b.data());
    return b;
}

QImage qtRead(const QByteArray &png) {
    QBuffer buffer;
    buffer.setData(png);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    return reader.read();
}

QByteArray qtWrite(const QImage &image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// Photo-like rows (a smooth ramp with noise) and flat runs, so the filters have work to do.
QImage picture(QSize size, bool alpha) {
    QImage image(size, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int noise = y % 5 == 0 ? 0 : int(random.bounded(24));
            line[x] = qRgba((x * 3 + noise) & 0xff, (y * 2 + noise) & 0xff, (x + y) & 0xff,
                            alpha ? (x * 7 + y) & 0xff : 0xff);
        }
    }
    return image;
}

// A PNG of `image` with the filter of row y chosen as y % 5 (None, Sub, Up, Average, Paeth), its
// data split over IDAT chunks of `idatBytes`, with the extra chunks before the data.
QByteArray handMade(const QImage &image, bool alpha, qsizetype idatBytes, const QByteArray &extra = {}) {
    const int bpp = alpha ? 4 : 3, length = image.width() * bpp;
    const QImage bytes = image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    QByteArray raw;
    const QByteArray zeros(length, 0);
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = bytes.constScanLine(y);
        const auto *prior =
            y ? bytes.constScanLine(y - 1) : reinterpret_cast<const uchar *>(zeros.constData());
        const int filter = y % 5;
        raw.append(char(filter));
        for (int i = 0; i < length; ++i) {
            const int a = i >= bpp ? row[i - bpp] : 0, b = prior[i], c = i >= bpp ? prior[i - bpp] : 0;
            const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
            const int paeth = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
            const int predicted = filter == 0   ? 0
                                  : filter == 1 ? a
                                  : filter == 2 ? b
                                  : filter == 3 ? (a + b) / 2
                                                : paeth;
            raw.append(char(row[i] - predicted));
        }
    }
    const QByteArray zlib = qCompress(raw, 6).mid(4); // qCompress puts the length first
    QByteArray ihdr = be32(quint32(image.width())) + be32(quint32(image.height()));
    ihdr += QByteArray(alpha ? "\x08\x06\x00\x00\x00" : "\x08\x02\x00\x00\x00", 5);
    QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + fixtures::pngChunk("IHDR", ihdr) + extra;
    for (qsizetype at = 0; at < zlib.size(); at += idatBytes)
        png += fixtures::pngChunk("IDAT", zlib.mid(at, idatBytes));
    return png + fixtures::pngChunk("IEND", {});
}

void expectSameAsQt(const QByteArray &png) {
    QImage qt = qtRead(png);
    ASSERT_FALSE(qt.isNull());
    qt.setColorSpace(QColorSpace()); // not read by the fast reader (and compared by ==)
    for (int threads : {1, 3, 0}) {
        SCOPED_TRACE(threads);
        const std::optional<QImage> fast = PngDecoder::decode(png, threads);
        ASSERT_TRUE(fast.has_value());
        EXPECT_EQ(fast->format(), qt.format());
        EXPECT_EQ(fast->size(), qt.size());
        EXPECT_EQ(*fast, qt);
        EXPECT_EQ(fast->dotsPerMeterX(), qt.dotsPerMeterX());
        EXPECT_EQ(fast->dotsPerMeterY(), qt.dotsPerMeterY());
    }
    EXPECT_EQ(PngDecoder::size(png), qt.size());
}

TEST(PngDecoder, GivesQtsPixelsFormatAndDensity) {
    const QByteArray gamma = fixtures::pngChunk("gAMA", be32(45455));
    const QByteArray density = fixtures::pngChunk("pHYs", be32(5669) + be32(5669) + QByteArray(1, 1));
    const QByteArray inches = fixtures::pngChunk("pHYs", be32(144) + be32(144) + QByteArray(1, 0));
    const QByteArray text = fixtures::pngChunk("tEXt", QByteArray("Software\0quarlo", 15));
    struct Case {
        const char *name;
        QSize size;
        bool alpha;
        qsizetype idat;
        QByteArray extra;
    };
    const Case cases[] = {
        {"rgb, one IDAT", {97, 61}, false, 1 << 20, {}},
        {"rgba, many IDATs", {97, 61}, true, 500, gamma + text},
        {"rgb with density", {300, 41}, false, 4096, density},
        {"rgba with density in inches", {33, 200}, true, 1 << 20, inches},
        {"one pixel", {1, 1}, true, 1 << 20, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        expectSameAsQt(handMade(picture(c.size, c.alpha), c.alpha, c.idat, c.extra));
    }
    // And files written by Qt (libpng's own filter choice).
    SCOPED_TRACE("written by Qt");
    expectSameAsQt(qtWrite(picture({640, 360}, false)));
    expectSameAsQt(qtWrite(picture({123, 77}, true)));
}

TEST(PngDecoder, LeavesOtherKindsAndDamagedFilesToQt) {
    const QByteArray good = handMade(picture({64, 40}, false), false, 700);
    ASSERT_TRUE(PngDecoder::decode(good));
    QByteArray badCrc = good;
    badCrc[badCrc.size() - 20] = char(badCrc[badCrc.size() - 20] ^ 1); // inside the last IDAT
    const QByteArray palette = qtWrite(picture({40, 30}, false).convertToFormat(QImage::Format_Indexed8));
    const QByteArray grey = qtWrite(picture({40, 30}, false).convertToFormat(QImage::Format_Grayscale8));
    const QByteArray deep = qtWrite(picture({40, 30}, true).convertToFormat(QImage::Format_RGBA64));
    QByteArray transparentColour = good;
    transparentColour.insert(33, fixtures::pngChunk("tRNS", QByteArray(6, 0)));
    QByteArray badChunkName = good; // libpng refuses a type that is not four letters
    badChunkName.insert(33, fixtures::pngChunk("pH]s", QByteArray(9, 0)));
    const struct {
        const char *name;
        QByteArray file;
    } cases[] = {
        {"cut short", good.left(good.size() / 2)},
        {"no IEND", good.left(good.size() - 12)},
        {"bad checksum", badCrc},
        {"palette", palette},
        {"grey", grey},
        {"16 bits", deep},
        {"transparent colour", transparentColour},
        {"chunk type not letters", badChunkName},
        {"not a PNG", QByteArray("GIF89a and more bytes than a header needs")},
        {"empty", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(PngDecoder::decode(c.file).has_value());
    }
    EXPECT_FALSE(PngDecoder::size(palette).has_value());
    EXPECT_FALSE(PngDecoder::size(grey).has_value());
}

} // namespace
