// The loaders on real files made by the fixtures: pictures, HEIC, videos, and broken input.
#include "wallpapers/BackgroundImageLoader.h"
#include "Fixtures.h"
#include "TestSupport.h"
#include "wallpapers/BackgroundImageLoad.h"
#include "wallpapers/DecodedPictureCache.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QThreadPool>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

using namespace quarlo;

namespace {

const QColor red(230, 20, 20);
const QColor blue(20, 20, 230);

class LoaderFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir = new test::ScratchDir;
        const QImage tone = fixtures::twoTone(QSize(64, 32), red, blue);
        haveTools =
            fixtures::haveTool(QStringLiteral("ffmpeg")) && fixtures::haveTool(QStringLiteral("heif-enc"));
        ASSERT_TRUE(fixtures::writePng(path("plain.png"), tone));
        // A PNG under a JPEG name: only the content-sniffing plain load reads it.
        QFile::copy(path("plain.png"), path("disguised.jpg"));
        const QByteArray png = test::readAll(path("plain.png"));
        test::writeAll(path("truncated.png"), png.left(png.size() / 2));
        test::writeAll(path("empty.png"), {});
        test::writeAll(path("empty.mp4"), {});
        test::writeAll(path("garbage.mov"), QByteArray(4096, '\x42'));
        // Opening a pipe nobody writes to waits forever; a folder cannot be decoded.
        for (const char *name : {"pipe.png", "pipe.heic", "pipe.mp4"})
            ASSERT_EQ(::mkfifo(QFile::encodeName(path(name)).constData(), 0600), 0);
        ASSERT_TRUE(QDir().mkdir(path("folder.png")));
        ASSERT_TRUE(fixtures::writeHugeBlankPng(path("huge.png"), 20000, 20000));
        ASSERT_TRUE(fixtures::writeHugeBlankPng(path("blank.png"), 300, 200));
        if (!haveTools)
            return;
        ASSERT_TRUE(fixtures::writeHeic(path("photo.HEIC"), tone));
        ASSERT_TRUE(fixtures::writeVideo(path("clip.MOV"), QSize(64, 48), {{red, 1.0}, {blue, 1.0}}));
        ASSERT_TRUE(fixtures::writeVideo(path("short.mp4"), QSize(64, 48), {{red, 0.25}, {blue, 0.25}}));
        // The rotated fixture also needs content that shows which way it turned.
        fixtures::writePng(path("tone.png"), tone);
        ASSERT_TRUE(
            fixtures::run(QStringLiteral("ffmpeg"),
                          {"-y", "-v", "error", "-loop", "1", "-i", path("tone.png"), "-t", "2", "-r", "10",
                           "-c:v", "libx264", "-pix_fmt", "yuv420p", "-f", "mov", path("unrotated.mp4")}));
        ASSERT_TRUE(fixtures::withRotation(path("unrotated.mp4"), path("rotated.mp4"), 90));
        // What ffmpeg itself shows for it, auto-rotated, is the reference orientation.
        ASSERT_TRUE(fixtures::run(QStringLiteral("ffmpeg"),
                                  {"-y", "-v", "error", "-ss", "1", "-i", path("rotated.mp4"), "-frames:v",
                                   "1", path("rotated-reference.png")}));
        const QByteArray clip = test::readAll(path("clip.MOV"));
        test::writeAll(path("truncated.mp4"), clip.left(clip.size() / 3));
    }
    static void TearDownTestSuite() {
        delete dir;
        dir = nullptr;
    }
    void SetUp() override {
        if (!haveTools &&
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()).find("Tool") !=
                std::string::npos)
            GTEST_SKIP() << "ffmpeg or heif-enc missing";
    }
    static QString path(const char *name) { return dir->file(QString::fromUtf8(name)); }

    static inline test::ScratchDir *dir = nullptr;
    static inline bool haveTools = false;
};

TEST_F(LoaderFiles, PlainPngLoadsThroughBothPictureLoaders) {
    for (const auto &load : {loadImageFile, loadBackgroundImage}) {
        const auto image = load(path("plain.png"));
        ASSERT_TRUE(image);
        EXPECT_EQ(image->size(), QSize(64, 32));
        EXPECT_TRUE(fixtures::near(fixtures::meanColor(*image, QRect(0, 0, 32, 32)), red, 2));
    }
}

TEST_F(LoaderFiles, PictureOverThePixelCapIsRefusedThoughItsEncodingIsValid) {
    // The same hand-made encoding at a small size decodes, so the cap alone refuses the big one.
    const auto blank = loadImageFile(path("blank.png"));
    ASSERT_TRUE(blank);
    EXPECT_EQ(blank->size(), QSize(300, 200));
    EXPECT_EQ(blank->pixelColor(299, 199), QColor(Qt::black));
    EXPECT_FALSE(loadImageFile(path("huge.png")));
    EXPECT_FALSE(loadBackgroundImage(path("huge.png")));
}

TEST_F(LoaderFiles, ColourPictureUnderThePixelCapDecodesThoughItNeedsMoreThanQtsDefaultMemory) {
    // A 45-megapixel photo: 179 MB decoded, more than the 128 MiB Qt 6.4 lets a reader allocate.
    QImage photo(8192, 5464, QImage::Format_RGB32);
    photo.fill(red);
    ASSERT_TRUE(photo.save(path("photo45.jpg"), "JPEG", 50));
    for (const auto &load : {loadImageFile, loadBackgroundImage}) {
        const auto image = load(path("photo45.jpg"));
        ASSERT_TRUE(image);
        EXPECT_EQ(image->size(), photo.size());
    }
}

TEST_F(LoaderFiles, JpegDecodesSmallerOnlyAsFarAsAsked) {
    QImage wide(800, 480, QImage::Format_RGB32);
    wide.fill(red);
    ASSERT_TRUE(wide.save(path("wide.jpg"), "JPEG", 90));
    struct Case {
        QSize minimum;
        QSize expected;
    };
    for (const Case c : {Case{{90, 50}, {100, 60}}, Case{{101, 60}, {200, 120}}, Case{{400, 241}, {800, 480}},
                         Case{{}, {800, 480}}}) {
        const auto image = loadBackgroundImageAtLeast(path("wide.jpg"), c.minimum);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->size(), c.expected) << c.minimum.width() << "x" << c.minimum.height();
        EXPECT_TRUE(fixtures::near(image->pixelColor(image->width() / 2, image->height() / 2), red, 8));
    }
    // Other formats decode at full size whatever is asked.
    EXPECT_EQ(loadBackgroundImageAtLeast(path("plain.png"), QSize(8, 4))->size(), QSize(64, 32));
}

TEST_F(LoaderFiles, PictureUnderAWrongExtensionFallsBackToThePlainLoad) {
    // A JPEG under a PNG name too, as the default background is: read by its content, and the
    // decoder the extension names is not left to fail and complain.
    ASSERT_TRUE(fixtures::twoTone(QSize(64, 32), red, blue).save(path("disguised.png"), "JPEG", 90));
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &text) { warnings.append(text); });
    for (const char *name : {"disguised.jpg", "disguised.png"}) {
        const auto image = loadBackgroundImage(path(name));
        ASSERT_TRUE(image) << name;
        EXPECT_EQ(image->size(), QSize(64, 32)) << name;
        EXPECT_TRUE(fixtures::near(image->pixelColor(8, 16), red, 8)) << name;
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
}

TEST_F(LoaderFiles, BrokenFilesGiveNothingFromEveryLoader) {
    for (const char *name : {"truncated.png", "empty.png", "missing.png", "empty.mp4", "garbage.mov",
                             "pipe.png", "pipe.heic", "pipe.mp4", "folder.png"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(loadImageFile(path(name)));
        EXPECT_FALSE(loadBackgroundImage(path(name)));
        EXPECT_FALSE(videoFrame(path(name)));
        EXPECT_FALSE(loadBackgroundForURL(QUrl::fromLocalFile(path(name))));
    }
}

TEST_F(LoaderFiles, ToolHeicInCapitalsDecodesThroughLibheif) {
    for (const auto &load : {loadImageFile, loadBackgroundImage}) {
        const auto image = load(path("photo.HEIC"));
        ASSERT_TRUE(image);
        EXPECT_EQ(image->size(), QSize(64, 32));
        EXPECT_TRUE(fixtures::near(fixtures::meanColor(*image, QRect(4, 4, 20, 24)), red));
        EXPECT_TRUE(fixtures::near(fixtures::meanColor(*image, QRect(40, 4, 20, 24)), blue));
    }
}

TEST_F(LoaderFiles, ToolVideoGivesTheExactFrameAtOneSecond) {
    const auto frame = videoFrame(path("clip.MOV"));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->size(), QSize(64, 48));
    EXPECT_TRUE(fixtures::near(fixtures::meanColor(*frame, frame->rect()), blue));
    // MOV in capitals is a video for the URL dispatcher too.
    const auto viaUrl = loadBackgroundForURL(QUrl::fromLocalFile(path("clip.MOV")));
    ASSERT_TRUE(viaUrl);
    EXPECT_EQ(viaUrl->size(), QSize(64, 48));
}

TEST_F(LoaderFiles, ToolVideoShorterThanOneSecondGivesItsFirstFrame) {
    // No frame at 1 s, so the grab is tried again at 0 s.
    const auto frame = videoFrame(path("short.mp4"));
    ASSERT_TRUE(frame);
    EXPECT_TRUE(fixtures::near(fixtures::meanColor(*frame, frame->rect()), red));
}

TEST_F(LoaderFiles, ToolRotatedVideoComesOutAsFfmpegShowsIt) {
    const QImage reference(path("rotated-reference.png"));
    ASSERT_EQ(reference.size(), QSize(32, 64));
    const auto frame = videoFrame(path("rotated.mp4"));
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->size(), QSize(32, 64));
    const QRect top(4, 4, 24, 24);
    const QRect bottom(4, 36, 24, 24);
    EXPECT_TRUE(fixtures::near(fixtures::meanColor(*frame, top), fixtures::meanColor(reference, top), 12));
    EXPECT_TRUE(
        fixtures::near(fixtures::meanColor(*frame, bottom), fixtures::meanColor(reference, bottom), 12));
}

TEST_F(LoaderFiles, ToolVideoFrameIsScaledToFitNeverUp) {
    const auto small = videoFrame(path("clip.MOV"), QSize(32, 32));
    ASSERT_TRUE(small);
    EXPECT_EQ(small->size(), QSize(32, 24));
    const auto own = videoFrame(path("clip.MOV"), QSize());
    ASSERT_TRUE(own);
    EXPECT_EQ(own->size(), QSize(64, 48));
}

TEST_F(LoaderFiles, ToolTruncatedVideoNeverCrashes) {
    // A cut file may still hold its first frames; it must simply not crash or hang.
    (void)videoFrame(path("truncated.mp4"));
    SUCCEED();
}

TEST_F(LoaderFiles, M4vIsAStillPicturePathAndNonFileUrlsGiveNothing) {
    EXPECT_TRUE(isVideoPath(QStringLiteral("/a/b.MoV")));
    EXPECT_TRUE(isVideoPath(QStringLiteral("/a/b.mp4")));
    EXPECT_FALSE(isVideoPath(QStringLiteral("/a/b.m4v")));
    EXPECT_TRUE(isHeifPath(QStringLiteral("/a/photo.HEIF")));
    EXPECT_FALSE(loadBackgroundForURL(QUrl(QStringLiteral("https://example.com/a.png"))));
}

struct FitCase {
    QSize source;
    QSize expected;
};

class ResizedToFitTable : public ::testing::TestWithParam<FitCase> {};

TEST_P(ResizedToFitTable, FitsTheBoxWithTheAspectRatioKept) {
    const QImage source(GetParam().source, QImage::Format_ARGB32_Premultiplied);
    const auto fitted = resizedToFit(source, QSize(400, 300));
    ASSERT_TRUE(fitted);
    EXPECT_EQ(fitted->size(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Box400x300, ResizedToFitTable,
                         ::testing::Values(FitCase{{1600, 900}, {400, 225}},
                                           FitCase{{1600, 1000}, {400, 250}}, FitCase{{800, 600}, {400, 300}},
                                           FitCase{{500, 500}, {300, 300}}, FitCase{{300, 400}, {225, 300}},
                                           FitCase{{600, 500}, {360, 300}}, FitCase{{100, 100}, {300, 300}},
                                           FitCase{{4000, 3000}, {400, 300}},
                                           FitCase{{10000, 10}, {400, 1}}));

TEST(ResizedToFit, AGreyPictureGivesAGreyAreaAverage) {
    // Rows of 0 and 200 alternating, halved: an average of each pair gives 100 everywhere.
    QImage stripes(800, 600, QImage::Format_Grayscale8);
    for (int y = 0; y < stripes.height(); ++y)
        std::fill_n(stripes.scanLine(y), stripes.width(), uchar(y % 2 ? 200 : 0));
    const auto fitted = resizedToFit(stripes, QSize(400, 300));
    ASSERT_TRUE(fitted);
    EXPECT_EQ(fitted->format(), QImage::Format_Grayscale8);
    EXPECT_EQ(fitted->size(), QSize(400, 300));
    for (const QPoint at : {QPoint(0, 0), QPoint(200, 150), QPoint(399, 299)})
        EXPECT_NEAR(qGray(fitted->pixel(at)), 100, 2) << at.x() << "," << at.y();
}

TEST(ResizedToFit, NullImageOrEmptyBoxGivesNothing) {
    EXPECT_FALSE(resizedToFit(QImage(), QSize(400, 300)));
    EXPECT_FALSE(resizedToFit(QImage(10, 10, QImage::Format_RGB32), QSize(0, 300)));
}

} // namespace

namespace {

TEST_F(LoaderFiles, AsyncLoadAnswersOnTheMainThreadWhileTheContextLives) {
    DecodedPictureCache pictures;
    QObject context;
    std::optional<QImage> got;
    QUrl gotUrl;
    bool onMainThread = false;
    const QUrl url = QUrl::fromLocalFile(path("plain.png"));
    loadBackgroundAsync(pictures, url, &context, [&](const QUrl &u, const std::optional<QImage> &image) {
        onMainThread = QThread::currentThread() == qApp->thread();
        gotUrl = u;
        got = image;
    });
    ASSERT_TRUE(test::waitUntil([&] { return gotUrl.isValid(); }));
    EXPECT_TRUE(onMainThread);
    EXPECT_EQ(gotUrl, url);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->size(), QSize(64, 32));

    bool called = false;
    auto gone = std::make_unique<QObject>();
    loadBackgroundAsync(pictures, url, gone.get(),
                        [&](const QUrl &, const std::optional<QImage> &) { called = true; });
    gone.reset();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_FALSE(called);
}

} // namespace
