// Files whose headers declare more than they can hold are refused before anything is decoded:
// HEIF grid canvases beyond the cap or beyond their tiles, PNG and JPEG headers beyond what the
// file's bytes can carry.
#include "Fixtures.h"
#include "TestSupport.h"
#include "wallpapers/BackgroundImageLoader.h"
#include "wallpapers/DecodeLimits.h"
#include "wallpapers/EncodedSizeCheck.h"
#include "wallpapers/HeifDecoder.h"
#include "wallpapers/HeifSizeCheck.h"

#include <QtEndian>
#include <gtest/gtest.h>

using namespace quarlo;

namespace {

QByteArray be16(int v) {
    QByteArray b(2, 0);
    qToBigEndian(quint16(v), b.data());
    return b;
}
QByteArray be32(quint32 v) {
    QByteArray b(4, 0);
    qToBigEndian(v, b.data());
    return b;
}

// heif-enc stores even a small picture as a one-tile grid whose 16-bit canvas size sits in the
// meta box's idat: version, flags, rows - 1, columns - 1, width, height.
qsizetype gridSizeOffset(const QByteArray &heif) {
    const qsizetype idat = heif.indexOf("idat");
    return idat < 0 ? -1 : idat + 4 + 4;
}

QByteArray withGridSize(QByteArray heif, int width, int height) {
    const qsizetype at = gridSizeOffset(heif);
    if (at < 0)
        return {};
    heif.replace(at, 4, be16(width) + be16(height));
    return heif;
}

class HeifBounds : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fixtures::haveTool(QStringLiteral("heif-enc")))
            GTEST_SKIP() << "heif-enc missing";
        ASSERT_TRUE(
            fixtures::writeHeic(dir.file("tile.heic"), fixtures::twoTone(QSize(24, 16), Qt::red, Qt::blue)));
        heif = test::readAll(dir.file("tile.heic"));
        ASSERT_GT(gridSizeOffset(heif), 0);
        ASSERT_EQ(heif.mid(gridSizeOffset(heif), 4), be16(24) + be16(16)) << "not the expected one-tile grid";
    }
    test::ScratchDir dir;
    QByteArray heif;
};

TEST_F(HeifBounds, GridCanvasIsCheckedAgainstTheCapAndItsTiles) {
    struct Case {
        int width, height;
        bool accepted;
    };
    // heif-enc codes the 24 x 16 picture as one 64 x 64 tile, so the canvas may grow to that.
    // 24950 x 12337 is the crafted file that cost 2.1 GB: 307 megapixels from that one tile.
    for (const Case c : {Case{24, 16, true}, Case{64, 64, true}, Case{65, 64, false}, Case{64, 65, false},
                         Case{24950, 12337, false}, Case{10000, 10000, false}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        const QByteArray file = withGridSize(heif, c.width, c.height);
        EXPECT_EQ(heifSizesWithin(file, maxDecodePixels), c.accepted);
        const auto image = decodeHeifBytes(file);
        EXPECT_EQ(image.has_value(), c.accepted);
        if (image) {
            EXPECT_EQ(image->size(), QSize(c.width, c.height));
        }
    }
}

TEST_F(HeifBounds, CraftedGridIsRefusedByEveryLoader) {
    test::writeAll(dir.file("bomb.heic"), withGridSize(heif, 24950, 12337));
    const QString path = dir.file("bomb.heic");
    EXPECT_FALSE(loadImageFile(path));
    EXPECT_FALSE(loadBackgroundImage(path));
    EXPECT_FALSE(loadBackgroundForURL(QUrl::fromLocalFile(path)));
    // The untouched file still decodes.
    EXPECT_TRUE(loadImageFile(dir.file("tile.heic")));
}

TEST_F(HeifBounds, CutOrDamagedBoxesAreRefusedWithoutReadingOutside) {
    // Every prefix of the file: a cut inside the meta box fails the check, a cut after it (in
    // the coded tile) is libheif's to refuse; nothing decodes either way.
    const qsizetype metaEnd =
        heif.indexOf("meta") - 4 + qFromBigEndian<quint32>(heif.constData() + heif.indexOf("meta") - 4);
    for (qsizetype n = 0; n < heif.size(); n += 7) {
        SCOPED_TRACE(n);
        if (n < metaEnd) {
            EXPECT_FALSE(heifSizesWithin(heif.left(n), maxDecodePixels));
        }
        EXPECT_FALSE(decodeHeifBytes(heif.left(n)));
    }
    QByteArray grown = heif;
    grown.replace(0, 4, be32(0xfffffff0u)); // the first box claims more than the file
    EXPECT_FALSE(heifSizesWithin(grown, maxDecodePixels));
    EXPECT_TRUE(heifSizesWithin(heif, maxDecodePixels));
}

// Minimal files whose headers declare `size`: a JPEG frame header with one empty scan, a PNG
// header with a short zero-filled stream.
QByteArray jpegDeclaring(QSize size) {
    auto segment = [](int marker, const QByteArray &payload) {
        return QByteArray(1, '\xff') + char(marker) + be16(int(payload.size()) + 2) + payload;
    };
    const QByteArray frame =
        QByteArray(1, 8) + be16(size.height()) + be16(size.width()) + QByteArray("\x01\x01\x11\x00", 4);
    return QByteArray("\xff\xd8", 2) + segment(0xc0, frame) +
           segment(0xda, QByteArray("\x01\x01\x00\x00\x3f\x00", 6)) + QByteArray(8, 0) +
           QByteArray("\xff\xd9", 2);
}

quint32 crc32Of(const QByteArray &bytes) {
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= uchar(byte);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray pngChunk(const char *type, const QByteArray &data) {
    const QByteArray typed = QByteArray(type) + data;
    return be32(quint32(data.size())) + typed + be32(crc32Of(typed));
}

QByteArray pngDeclaring(QSize size, int depth = 8, int colourType = 6) {
    const QByteArray header = be32(quint32(size.width())) + be32(quint32(size.height())) + char(depth) +
                              char(colourType) + QByteArray(3, 0);
    // qCompress writes a zlib stream after a 4-byte length of its own.
    const QByteArray packed = qCompress(QByteArray(100, 0)).mid(4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", packed) +
           pngChunk("IEND", {});
}

TEST(EncodedSizeCheck, DeclaredSizeAgainstWhatTheFileCanHold) {
    struct Case {
        const char *format;
        QByteArray head;
        QSize declared;
        qint64 fileBytes;
        bool fits;
    };
    const QByteArray rgba = pngDeclaring(QSize(9000, 9000));
    const QByteArray bits = pngDeclaring(QSize(9000, 9000), 1, 0);
    for (const Case &c : {
             Case{"jpeg", {}, QSize(9000, 9000), 35, false},
             Case{"jpeg", {}, QSize(9000, 9000), 200'000, true}, // 405 pixels a byte
             Case{"jpeg", {}, QSize(2048, 2048), 35, true},      // small: always allowed
             Case{"png", rgba, QSize(9000, 9000), 69, false},
             Case{"png", rgba, QSize(9000, 9000), 400'000, true},  // 810 bytes a byte
             Case{"png", rgba, QSize(9000, 9000), 300'000, false}, // 1080 bytes a byte
             Case{"png", bits, QSize(9000, 9000), 10'000, true},   // one bit a pixel: 1012 bytes a byte
             Case{"png", bits, QSize(9000, 9000), 9'000, false},
             Case{"png", QByteArray("not a png"), QSize(9000, 9000), 10'000'000, false},
             Case{"gif", {}, QSize(9000, 9000), 35, true}, // other formats are not judged
             Case{"jpeg", {}, QSize(), 35, true},
         }) {
        SCOPED_TRACE(testing::Message() << c.format << " " << c.declared.width() << " " << c.fileBytes);
        EXPECT_EQ(declaredSizeFitsFile(c.format, c.head, c.declared, c.fileBytes), c.fits);
    }
}

TEST(EncodedSizeCheck, TinyFilesDeclaringLargePicturesAreRefusedByTheLoaders) {
    test::ScratchDir dir;
    test::writeAll(dir.file("bomb.jpg"), jpegDeclaring(QSize(9000, 9000)));
    test::writeAll(dir.file("bomb.png"), pngDeclaring(QSize(9000, 9000)));
    // The same headers at a small size are read (the pixels that are missing come out blank).
    test::writeAll(dir.file("small.png"), pngDeclaring(QSize(5, 4)));
    for (const char *name : {"bomb.jpg", "bomb.png"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(loadImageFile(dir.file(QString::fromLatin1(name))));
        EXPECT_FALSE(loadBackgroundImage(dir.file(QString::fromLatin1(name))));
    }
    const auto small = loadImageFile(dir.file("small.png"));
    ASSERT_TRUE(small);
    EXPECT_EQ(small->size(), QSize(5, 4));
}

} // namespace
