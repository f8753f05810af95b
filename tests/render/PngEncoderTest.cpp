// The parallel PNG encoder: Qt decodes its files to exactly the input's colours, the joined zlib
// stream is valid on its own (checksum included), and the thread count never changes the bytes.
#include "render/PngEncoder.h"

#include <QRandomGenerator>
#include <QtEndian>
#include <gtest/gtest.h>
#include <zlib.h>

using namespace quarlo;

namespace {

QImage noiseImage(QSize size, QImage::Format format, quint32 seed) {
    QImage image(size, QImage::Format_ARGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // Smooth areas, hard edges and noise, so every filter gets chosen somewhere.
            const quint32 r = random.generate();
            const int a = (x + y) % 7 == 0 ? int(r & 0xff) : 255;
            line[x] = x < size.width() / 3 ? qRgba(x & 0xff, y & 0xff, (x * y) & 0xff, 255)
                                           : qRgba(r >> 8 & 0xff, r >> 16 & 0xff, r >> 24, a);
        }
    }
    return image.convertToFormat(format);
}

// The first pixel where the pictures differ, as text, or empty when they are equal.
std::string firstDifference(const QImage &a, const QImage &b) {
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    if (x.size() != y.size())
        return "sizes differ";
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col)
            if (x.pixel(col, row) != y.pixel(col, row))
                return QStringLiteral("(%1, %2): %3 vs %4")
                    .arg(col)
                    .arg(row)
                    .arg(x.pixel(col, row), 8, 16)
                    .arg(y.pixel(col, row), 8, 16)
                    .toStdString();
    return {};
}

// The zlib stream spread over the IDAT chunks, inflated with zlib itself.
bool inflatesCleanly(const QByteArray &png, qsizetype expectedBytes) {
    QByteArray stream;
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
        if (png.mid(at + 4, 4) == "IDAT")
            stream += png.mid(at + 8, length);
        at += 12 + length;
    }
    QByteArray out(expectedBytes + 1, Qt::Uninitialized);
    uLongf outLength = uLongf(out.size());
    const int result = uncompress(reinterpret_cast<Bytef *>(out.data()), &outLength,
                                  reinterpret_cast<const Bytef *>(stream.constData()), uLong(stream.size()));
    return result == Z_OK && qsizetype(outLength) == expectedBytes;
}

struct PngCase {
    QSize size;
    QImage::Format format;
    int bytesPerPixel; // as stored in the file
};

class PngRoundTrip : public ::testing::TestWithParam<PngCase> {};

TEST_P(PngRoundTrip, DecodesBitExactlyWithAValidStream) {
    const PngCase c = GetParam();
    const QImage input = noiseImage(c.size, c.format, 7);
    const QByteArray png = encodePng(input);
    ASSERT_FALSE(png.isEmpty());
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(png, "PNG"));
    ASSERT_EQ(decoded.size(), c.size);
    EXPECT_EQ(decoded.hasAlphaChannel(), input.hasAlphaChannel());
    EXPECT_EQ(firstDifference(decoded, input), "");
    EXPECT_TRUE(inflatesCleanly(png, qsizetype(c.size.height()) * (c.size.width() * c.bytesPerPixel + 1)));
}

INSTANTIATE_TEST_SUITE_P(
    Formats, PngRoundTrip,
    ::testing::Values(PngCase{{1, 1}, QImage::Format_ARGB32_Premultiplied, 4},
                      PngCase{{700, 400}, QImage::Format_ARGB32_Premultiplied, 4}, // many blocks
                      PngCase{{3, 900}, QImage::Format_ARGB32, 4},                 // narrow: rows per block
                      PngCase{{513, 300}, QImage::Format_RGB32, 3},
                      PngCase{{120, 80}, QImage::Format_RGB888, 3},
                      PngCase{{9000, 20}, QImage::Format_RGBA8888, 4}, // one row wider than a block
                      PngCase{{64, 64}, QImage::Format_Grayscale8, 3}));

TEST(PngEncoder, ThreadCountAndLevelNeverChangeThePicture) {
    const QImage input = noiseImage(QSize(800, 600), QImage::Format_ARGB32_Premultiplied, 11);
    const QByteArray single = encodePng(input, 3, 1);
    EXPECT_EQ(encodePng(input, 3, 8), single);
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(encodePng(input, 9, 4), "PNG"));
    EXPECT_EQ(firstDifference(decoded, input), "");
}

TEST(PngEncoder, SamePictureSameFileWhateverItsFormat) {
    // Opaque rows of 32-bit pictures are filtered without a converted copy; the rounded corners
    // of an export (partly transparent) and the rows below them are not.
    QImage input = noiseImage(QSize(300, 120), QImage::Format_ARGB32, 5);
    for (int y = 0; y < input.height(); ++y)
        for (int x = 0; x < input.width(); ++x) {
            const QRgb pixel = input.pixel(x, y);
            const bool corner = y % 40 == 3 && x < 20;
            input.setPixel(
                x, y, corner ? qRgba(qRed(pixel), qGreen(pixel), qBlue(pixel), 7 * x) : pixel | 0xff000000);
        }
    const QImage premultiplied = input.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QByteArray reference = encodePng(input.convertToFormat(QImage::Format_RGBA8888));
    EXPECT_EQ(encodePng(input), reference);
    EXPECT_EQ(encodePng(premultiplied.convertToFormat(QImage::Format_RGBA8888_Premultiplied)),
              encodePng(premultiplied));
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(encodePng(premultiplied), "PNG"));
    EXPECT_EQ(firstDifference(decoded, premultiplied), "");
}

// The chunk types in file order, with each chunk's data.
std::vector<std::pair<QByteArray, QByteArray>> chunks(const QByteArray &png) {
    std::vector<std::pair<QByteArray, QByteArray>> found;
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
        found.emplace_back(png.mid(at + 4, 4), png.mid(at + 8, length));
        at += 12 + length;
    }
    return found;
}

TEST(PngEncoder, MarksSrgbAndThePixelDensity) {
    // 2 px per point is 144 dpi (5669 px/m); at 1 px per point no density is claimed.
    struct Case {
        double dpr;
        int perMetre; // 0: no pHYs
    };
    for (const Case c : {Case{2, 5669}, Case{1, 0}, Case{1.5, 4252}}) {
        QImage input = noiseImage(QSize(40, 30), QImage::Format_ARGB32_Premultiplied, 3);
        input.setDevicePixelRatio(c.dpr);
        const QByteArray png = encodePng(input);
        const auto found = chunks(png);
        ASSERT_GE(found.size(), 4u);
        EXPECT_EQ(found[0].first, "IHDR");
        EXPECT_EQ(found[1].first, "sRGB");
        EXPECT_EQ(found[1].second, QByteArray(1, char(0)));
        if (c.perMetre) {
            ASSERT_EQ(found[2].first, "pHYs") << c.dpr;
            EXPECT_EQ(qFromBigEndian<quint32>(found[2].second.constData()), quint32(c.perMetre));
            EXPECT_EQ(qFromBigEndian<quint32>(found[2].second.constData() + 4), quint32(c.perMetre));
            EXPECT_EQ(found[2].second.at(8), 1);
        } else {
            EXPECT_EQ(found[2].first, "IDAT") << c.dpr;
        }
        QImage decoded;
        ASSERT_TRUE(decoded.loadFromData(png, "PNG"));
        if (c.perMetre) {
            EXPECT_EQ(decoded.dotsPerMeterX(), c.perMetre);
        }
        EXPECT_EQ(firstDifference(decoded, input), "");
    }
}

TEST(PngEncoder, NullImageGivesNothing) {
    EXPECT_TRUE(encodePng(QImage()).isEmpty());
}

} // namespace
