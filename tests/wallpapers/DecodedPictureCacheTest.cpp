// The decoded-picture cache on real files: one decode per picture, and never a stale or
// differently decoded picture.
#include "wallpapers/DecodedPictureCache.h"
#include "Fixtures.h"
#include "TestSupport.h"
#include "wallpapers/BackgroundImageLoader.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/time.h>
#include <thread>
#include <vector>

using namespace quarlo;

namespace {

const QColor red(230, 20, 20);
const QColor blue(20, 20, 230);

class DecodedPictures : public ::testing::Test {
protected:
    QUrl url(const char *name) const { return QUrl::fromLocalFile(dir.file(QString::fromUtf8(name))); }
    QString path(const char *name) const { return dir.file(QString::fromUtf8(name)); }
    test::ScratchDir dir;
    DecodedPictureCache pictures;
};

TEST_F(DecodedPictures, APictureIsDecodedOnceWhateverSizeIsAskedAndFoundWithoutReading) {
    ASSERT_TRUE(fixtures::writePng(path("tone.png"), fixtures::twoTone(QSize(64, 32), red, blue)));
    EXPECT_FALSE(pictures.find(url("tone.png")));
    const int before = pictures.decodeCount();
    const auto first = pictures.load(url("tone.png"));
    const auto second = pictures.load(url("tone.png"), QSize(8, 4));
    const auto found = pictures.find(url("tone.png"));
    EXPECT_EQ(pictures.decodeCount(), before + 1);
    ASSERT_TRUE(first && second && found);
    // The very same pixels, not a copy of them.
    EXPECT_EQ(second->cacheKey(), first->cacheKey());
    EXPECT_EQ(found->cacheKey(), first->cacheKey());
    EXPECT_EQ(*first, *loadBackgroundForURL(url("tone.png")));

    pictures.clear();
    EXPECT_FALSE(pictures.find(url("tone.png")));
}

TEST_F(DecodedPictures, ThreadsAskingAtOnceShareOneDecode) {
    ASSERT_TRUE(fixtures::writePng(path("wide.png"), fixtures::twoTone(QSize(2000, 1000), red, blue)));
    const int before = pictures.decodeCount();
    std::vector<std::thread> threads;
    std::vector<qint64> keys(4);
    for (std::size_t i = 0; i < keys.size(); ++i)
        threads.emplace_back([&, i] { keys[i] = pictures.load(url("wide.png"))->cacheKey(); });
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(pictures.decodeCount(), before + 1);
    for (qint64 key : keys)
        EXPECT_EQ(key, keys[0]);
}

TEST_F(DecodedPictures, AChangedFileIsDecodedAgain) {
    ASSERT_TRUE(fixtures::writePng(path("tone.png"), fixtures::twoTone(QSize(64, 32), red, blue)));
    ASSERT_TRUE(pictures.load(url("tone.png")));
    ASSERT_TRUE(fixtures::writePng(path("tone.png"), fixtures::twoTone(QSize(48, 32), blue, red)));
    // The same size and second would hide the change from a coarse clock: set the time apart.
    const struct timeval later[2] = {{2000000000, 0}, {2000000000, 0}};
    ASSERT_EQ(::utimes(QFile::encodeName(path("tone.png")).constData(), later), 0);
    const auto image = pictures.load(url("tone.png"));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), QSize(48, 32));
    EXPECT_TRUE(fixtures::near(image->pixelColor(2, 2), blue, 2));
}

TEST_F(DecodedPictures, AJpegAskedAtAnotherLeastSizeGivesWhatTheLoaderGives) {
    ASSERT_TRUE(fixtures::twoTone(QSize(256, 128), red, blue).save(path("wide.jpg"), "JPEG", 90));
    for (const QSize minimum : {QSize(), QSize(64, 32), QSize(30, 10), QSize(64, 32)}) {
        const auto image = pictures.load(url("wide.jpg"), minimum);
        const auto direct = loadBackgroundForURL(url("wide.jpg"), minimum);
        ASSERT_TRUE(image && direct);
        EXPECT_EQ(*image, *direct) << minimum.width();
    }
}

TEST_F(DecodedPictures, MissingOrBrokenFilesGiveNothingAndAreNotKept) {
    test::writeAll(path("broken.png"), QByteArray("\x89PNG\r\n", 6));
    const int before = pictures.decodeCount();
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(pictures.load(url("broken.png")));
        EXPECT_FALSE(pictures.load(url("missing.png")));
        EXPECT_FALSE(pictures.load(QUrl(QStringLiteral("https://example.org/a.png"))));
    }
    EXPECT_FALSE(pictures.find(url("broken.png")));
    // The broken file is tried each time; a missing one never reaches the decoder.
    EXPECT_EQ(pictures.decodeCount(), before + 2);
}

TEST_F(DecodedPictures, OnlyAFewPicturesAreKeptTheLeastRecentlyUsedGoingFirst) {
    const char *names[] = {"a.png", "b.png", "c.png", "d.png"};
    for (const char *name : names)
        ASSERT_TRUE(fixtures::writePng(path(name), fixtures::twoTone(QSize(16, 16), red, blue)));
    for (const char *name : {"a.png", "b.png", "c.png", "a.png", "d.png"})
        ASSERT_TRUE(pictures.load(url(name)));
    EXPECT_TRUE(pictures.find(url("a.png")));
    EXPECT_FALSE(pictures.find(url("b.png")));
    EXPECT_TRUE(pictures.find(url("c.png")));
    EXPECT_TRUE(pictures.find(url("d.png")));
}

TEST_F(DecodedPictures, AThumbnailIsMadeOnceFromTheKeptDecodeAndOutlivesClear) {
    ASSERT_TRUE(fixtures::writePng(path("wide.png"), fixtures::twoTone(QSize(640, 320), red, blue)));
    const QSize box(400, 300);
    const int before = pictures.decodeCount();
    const auto thumbnail = pictures.thumbnail(url("wide.png"), box);
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(*thumbnail, *resizedToFit(*loadBackgroundForURL(url("wide.png")), box));
    // Made from the decode that is kept for the canvas, not from one of its own.
    EXPECT_TRUE(pictures.find(url("wide.png")));
    EXPECT_EQ(pictures.decodeCount(), before + 1);

    // The editor closing lets the picture go; its thumbnail stays for the next editor.
    pictures.clear();
    EXPECT_EQ(pictures.thumbnail(url("wide.png"), box)->cacheKey(), thumbnail->cacheKey());
    EXPECT_EQ(pictures.decodeCount(), before + 1);

    // Another box is another thumbnail; a changed file gets a new one.
    EXPECT_EQ(pictures.thumbnail(url("wide.png"), QSize(100, 100))->size(), QSize(100, 50));
    ASSERT_TRUE(fixtures::writePng(path("wide.png"), fixtures::twoTone(QSize(320, 320), blue, red)));
    const struct timeval later[2] = {{2000000000, 0}, {2000000000, 0}};
    ASSERT_EQ(::utimes(QFile::encodeName(path("wide.png")).constData(), later), 0);
    const auto changed = pictures.thumbnail(url("wide.png"), box);
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->size(), QSize(300, 300));
    EXPECT_TRUE(fixtures::near(changed->pixelColor(10, 150), blue, 2));

    EXPECT_FALSE(pictures.thumbnail(url("missing.png"), box));
}

TEST_F(DecodedPictures, OnlyAFewSmallThumbnailsAreKept) {
    const QSize box(40, 30);
    for (int i = 0; i < 9; ++i) {
        const QString name = QStringLiteral("%1.png").arg(i);
        ASSERT_TRUE(fixtures::writePng(dir.file(name), fixtures::twoTone(QSize(64, 32), red, blue)));
        ASSERT_TRUE(pictures.thumbnail(QUrl::fromLocalFile(dir.file(name)), box));
    }
    pictures.clear();
    const int before = pictures.decodeCount();
    // The eight latest are kept; the first one's is made again, from a new decode.
    for (int i = 8; i >= 1; --i)
        ASSERT_TRUE(pictures.thumbnail(QUrl::fromLocalFile(dir.file(QStringLiteral("%1.png").arg(i))), box));
    EXPECT_EQ(pictures.decodeCount(), before);
    ASSERT_TRUE(pictures.thumbnail(url("0.png"), box));
    EXPECT_EQ(pictures.decodeCount(), before + 1);

    // One larger than a 400 x 300 thumbnail is made but not kept.
    ASSERT_TRUE(pictures.thumbnail(url("0.png"), QSize(1280, 640)));
    pictures.clear();
    ASSERT_TRUE(pictures.thumbnail(url("0.png"), QSize(1280, 640)));
    EXPECT_EQ(pictures.decodeCount(), before + 2);
}

} // namespace
