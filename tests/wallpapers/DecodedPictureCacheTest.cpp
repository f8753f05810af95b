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

namespace {

const QColor red(230, 20, 20);
const QColor blue(20, 20, 230);

class DecodedPictures : public ::testing::Test {
protected:
    void SetUp() override { DecodedPictureCache::clear(); }
    void TearDown() override { DecodedPictureCache::clear(); }
    QUrl url(const char *name) const { return QUrl::fromLocalFile(dir.file(QString::fromUtf8(name))); }
    QString path(const char *name) const { return dir.file(QString::fromUtf8(name)); }
    test::ScratchDir dir;
};

TEST_F(DecodedPictures, APictureIsDecodedOnceWhateverSizeIsAskedAndFoundWithoutReading) {
    ASSERT_TRUE(fixtures::writePng(path("tone.png"), fixtures::twoTone(QSize(64, 32), red, blue)));
    EXPECT_FALSE(DecodedPictureCache::find(url("tone.png")));
    const int before = DecodedPictureCache::decodeCount();
    const auto first = DecodedPictureCache::load(url("tone.png"));
    const auto second = DecodedPictureCache::load(url("tone.png"), QSize(8, 4));
    const auto found = DecodedPictureCache::find(url("tone.png"));
    EXPECT_EQ(DecodedPictureCache::decodeCount(), before + 1);
    ASSERT_TRUE(first && second && found);
    // The very same pixels, not a copy of them.
    EXPECT_EQ(second->cacheKey(), first->cacheKey());
    EXPECT_EQ(found->cacheKey(), first->cacheKey());
    EXPECT_EQ(*first, *loadBackgroundForURL(url("tone.png")));

    DecodedPictureCache::clear();
    EXPECT_FALSE(DecodedPictureCache::find(url("tone.png")));
}

TEST_F(DecodedPictures, ThreadsAskingAtOnceShareOneDecode) {
    ASSERT_TRUE(fixtures::writePng(path("wide.png"), fixtures::twoTone(QSize(2000, 1000), red, blue)));
    const int before = DecodedPictureCache::decodeCount();
    std::vector<std::thread> threads;
    std::vector<qint64> keys(4);
    for (std::size_t i = 0; i < keys.size(); ++i)
        threads.emplace_back([&, i] { keys[i] = DecodedPictureCache::load(url("wide.png"))->cacheKey(); });
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(DecodedPictureCache::decodeCount(), before + 1);
    for (qint64 key : keys)
        EXPECT_EQ(key, keys[0]);
}

TEST_F(DecodedPictures, AChangedFileIsDecodedAgain) {
    ASSERT_TRUE(fixtures::writePng(path("tone.png"), fixtures::twoTone(QSize(64, 32), red, blue)));
    ASSERT_TRUE(DecodedPictureCache::load(url("tone.png")));
    ASSERT_TRUE(fixtures::writePng(path("tone.png"), fixtures::twoTone(QSize(48, 32), blue, red)));
    // The same size and second would hide the change from a coarse clock: set the time apart.
    const struct timeval later[2] = {{2000000000, 0}, {2000000000, 0}};
    ASSERT_EQ(::utimes(QFile::encodeName(path("tone.png")).constData(), later), 0);
    const auto image = DecodedPictureCache::load(url("tone.png"));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), QSize(48, 32));
    EXPECT_TRUE(fixtures::near(image->pixelColor(2, 2), blue, 2));
}

TEST_F(DecodedPictures, AJpegAskedAtAnotherLeastSizeGivesWhatTheLoaderGives) {
    ASSERT_TRUE(fixtures::twoTone(QSize(256, 128), red, blue).save(path("wide.jpg"), "JPEG", 90));
    for (const QSize minimum : {QSize(), QSize(64, 32), QSize(30, 10), QSize(64, 32)}) {
        const auto image = DecodedPictureCache::load(url("wide.jpg"), minimum);
        const auto direct = loadBackgroundForURL(url("wide.jpg"), minimum);
        ASSERT_TRUE(image && direct);
        EXPECT_EQ(*image, *direct) << minimum.width();
    }
}

TEST_F(DecodedPictures, MissingOrBrokenFilesGiveNothingAndAreNotKept) {
    test::writeAll(path("broken.png"), QByteArray("\x89PNG\r\n", 6));
    const int before = DecodedPictureCache::decodeCount();
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(DecodedPictureCache::load(url("broken.png")));
        EXPECT_FALSE(DecodedPictureCache::load(url("missing.png")));
        EXPECT_FALSE(DecodedPictureCache::load(QUrl(QStringLiteral("https://example.org/a.png"))));
    }
    EXPECT_FALSE(DecodedPictureCache::find(url("broken.png")));
    // The broken file is tried each time; a missing one never reaches the decoder.
    EXPECT_EQ(DecodedPictureCache::decodeCount(), before + 2);
}

TEST_F(DecodedPictures, OnlyAFewPicturesAreKeptTheLeastRecentlyUsedGoingFirst) {
    const char *names[] = {"a.png", "b.png", "c.png", "d.png"};
    for (const char *name : names)
        ASSERT_TRUE(fixtures::writePng(path(name), fixtures::twoTone(QSize(16, 16), red, blue)));
    for (const char *name : {"a.png", "b.png", "c.png", "a.png", "d.png"})
        ASSERT_TRUE(DecodedPictureCache::load(url(name)));
    EXPECT_TRUE(DecodedPictureCache::find(url("a.png")));
    EXPECT_FALSE(DecodedPictureCache::find(url("b.png")));
    EXPECT_TRUE(DecodedPictureCache::find(url("c.png")));
    EXPECT_TRUE(DecodedPictureCache::find(url("d.png")));
}

} // namespace
