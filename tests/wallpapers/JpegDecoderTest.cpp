// The direct JPEG reader against Qt's own on the same bytes, at every reduction libjpeg offers,
// and the files it must leave to Qt.
#include "wallpapers/JpegDecoder.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QImageWriter>
#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace quarlo;

namespace {

QImage picture(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(3);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb((x * 2 + int(random.bounded(30))) & 0xff, (y * 3) & 0xff, (x ^ y) & 0xff);
    }
    return image;
}

QByteArray jpeg(const QImage &image, int quality = 90) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.write(image);
    return bytes;
}

QImage qtRead(const QByteArray &bytes, int reduction) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    const QSize stored = reader.size();
    if (reduction > 1)
        reader.setScaledSize(stored / reduction);
    return reader.read();
}

// One marker segment (type, payload) right after the start-of-image marker.
QByteArray withSegment(QByteArray file, uchar marker, const QByteArray &payload) {
    QByteArray segment(2, char(0xff));
    segment[1] = char(marker);
    const int length = int(payload.size()) + 2;
    segment += char(length >> 8);
    segment += char(length & 0xff);
    file.insert(2, segment + payload);
    return file;
}

TEST(JpegDecoder, GivesQtsPixelsAtEveryReduction) {
    QImage dense = picture({320, 240});
    dense.setDotsPerMeterX(5669);
    dense.setDotsPerMeterY(3780);
    const struct {
        const char *name;
        QByteArray file;
    } cases[] = {
        {"quality 90", jpeg(picture({320, 240}))},
        {"quality 60", jpeg(picture({640, 360}), 60)},
        {"with a density", jpeg(dense)},
        {"grey", jpeg(picture({320, 240}).convertToFormat(QImage::Format_Grayscale8))},
    };
    for (const auto &c : cases) {
        for (int reduction : {1, 2, 4, 8}) {
            SCOPED_TRACE(testing::Message() << c.name << " at 1/" << reduction);
            const QImage qt = qtRead(c.file, reduction);
            ASSERT_FALSE(qt.isNull());
            const std::optional<QImage> direct = JpegDecoder::decode(c.file, reduction);
            ASSERT_TRUE(direct.has_value());
            EXPECT_EQ(direct->format(), qt.format());
            EXPECT_EQ(*direct, qt);
            EXPECT_EQ(direct->dotsPerMeterX(), qt.dotsPerMeterX());
            EXPECT_EQ(direct->dotsPerMeterY(), qt.dotsPerMeterY());
        }
        EXPECT_EQ(JpegDecoder::size(c.file), qtRead(c.file, 1).size());
    }
}

TEST(JpegDecoder, LeavesOtherKindsAndDamagedFilesToQt) {
    const QByteArray good = jpeg(picture({96, 64}));
    ASSERT_TRUE(JpegDecoder::decode(good));
    const struct {
        const char *name;
        QByteArray file;
    } cases[] = {
        {"cut short", good.left(good.size() * 2 / 3)},
        {"EXIF", withSegment(good, 0xe1, QByteArray("Exif\0\0MM\0*\0\0\0\x08\0\0", 16))},
        {"ICC profile", withSegment(good, 0xe2, QByteArray("ICC_PROFILE\0\x01\x01", 14))},
        {"comment", withSegment(good, 0xfe, "a comment")},
        {"not a JPEG", QByteArray("\x89PNG\r\n\x1a\n and more", 17)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(JpegDecoder::decode(c.file).has_value());
    }
    EXPECT_FALSE(JpegDecoder::decode(good, 3).has_value()); // libjpeg offers 1/2, 1/4, 1/8
}

} // namespace
