// The quarlo-render program itself: pictures out, exit statuses, and atomic replacement.
#include "TestSupport.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace quarlo;

namespace {

struct ToolRun {
    int status = -1;
    QString err;
    QString out;
};

ToolRun quarloRender(const QStringList &args) {
    QProcess process;
    process.start(QStringLiteral(QUARLO_BIN_DIR "/quarlo-render"), args);
    ToolRun run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = process.exitCode();
    run.err = QString::fromUtf8(process.readAllStandardError());
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    return run;
}

class QuarloRender : public ::testing::Test {
protected:
    void SetUp() override {
        QImage shot(400, 300, QImage::Format_RGB32);
        shot.fill(QColor(30, 120, 200));
        QPainter(&shot).fillRect(20, 20, 100, 60, Qt::white);
        ASSERT_TRUE(shot.save(input(), "PNG"));
    }
    QString input() const { return dir.file(QStringLiteral("shot.png")); }
    QString file(const char *name) const { return dir.file(QString::fromUtf8(name)); }
    void writeStyle(const char *name, const char *json) const { test::writeAll(file(name), json); }
    // Everything in the folder except the input and the style files.
    QStringList outputs() const {
        QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        names.removeIf([](const QString &n) { return n == u"shot.png" || n.endsWith(u".json"); });
        return names;
    }

    test::ScratchDir dir;
};

TEST_F(QuarloRender, ExportsTheDefaultCompositionAtTwoPixelsPerPoint) {
    const ToolRun run = quarloRender({input(), file("out.png")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty());
    const QImage out(file("out.png"));
    // 400 x 300 plus 80 points of padding on each side, at 2 px per point.
    EXPECT_EQ(out.size(), QSize(1120, 920));
    EXPECT_TRUE(out.hasAlphaChannel());
    EXPECT_EQ(qAlpha(out.pixel(0, 0)), 0); // the canvas corner is clipped away
    EXPECT_EQ(out.pixelColor(560, 460), QColor(30, 120, 200));
}

TEST_F(QuarloRender, StyleFileOnScreenScaleAndOtherFormats) {
    writeStyle("s.json", R"({"backgroundType": "color", "customColor": "#ff0000", "padding": 20})");
    ToolRun run =
        quarloRender({"--style", file("s.json"), "--on-screen", "--scale", "0.5", input(), file("a.png")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QImage onScreen(file("a.png"));
    EXPECT_EQ(onScreen.size(), QSize(220, 170));
    EXPECT_EQ(onScreen.pixelColor(110, 4).red(), 255);

    for (const char *name : {"b.jpg", "c.webp"}) {
        SCOPED_TRACE(name);
        run = quarloRender({"--style", file("s.json"), input(), file(name)});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_EQ(QImage(file(name)).size(), QSize(880, 680));
    }
}

TEST_F(QuarloRender, HelpDocumentsOptionsAndStatuses) {
    const ToolRun run = quarloRender({"--help"});
    EXPECT_EQ(run.status, 0);
    for (const char *text : {"--style", "--on-screen", "--scale", "Exit status", "selectedSocialPreset"})
        EXPECT_TRUE(run.out.contains(QString::fromUtf8(text))) << text;
}

TEST_F(QuarloRender, FailuresExitWithTheirStatusAndLeaveTheOutputAlone) {
    writeStyle("bad.json", R"({"padding": "wide"})");
    writeStyle("huge.json", R"({"padding": 1e7})");
    test::writeAll(file("broken.png"), "not a picture");
    // A real PNG cut short: the decoder's own complaints must not reach stderr.
    const QByteArray png = test::readAll(input());
    test::writeAll(file("cut.png"), png.left(png.size() / 2));
    // Pipes nobody writes to: opening one to read would wait forever.
    for (const char *name : {"pipe.png", "pipe.json"})
        ASSERT_EQ(::mkfifo(QFile::encodeName(file(name)).constData(), 0600), 0);
    struct Case {
        QStringList args;
        int status;
        const char *mentions;
    };
    const Case cases[] = {
        {{"--bogus", input(), file("out.png")}, 2, "unknown option"},
        {{input()}, 2, "expected INPUT and OUTPUT"},
        {{file("missing.png"), file("out.png")}, 2, "cannot read"},
        {{file("broken.png"), file("out.png")}, 2, "cannot read"},
        {{file("cut.png"), file("out.png")}, 2, "cannot read"},
        {{file("pipe.png"), file("out.png")}, 2, "cannot read"},
        {{"--style", file("missing.json"), input(), file("out.png")}, 2, "cannot read the style file"},
        {{"--style", file("pipe.json"), input(), file("out.png")}, 2, "cannot read the style file"},
        {{"--style", file("bad.json"), input(), file("out.png")}, 2, "padding: expected a number"},
        {{"--style", file("huge.json"), input(), file("out.png")}, 1, "rendering gave no picture"},
        {{input(), file("no/such/folder/out.png")}, 1, "cannot write"},
        {{input(), input()}, 2, "same file as INPUT"},
    };
    const QByteArray shot = test::readAll(input());
    const QByteArray before = "an older picture";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        test::writeAll(file("out.png"), before);
        const ToolRun run = quarloRender(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_TRUE(run.err.startsWith(u"quarlo-render: ")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.mentions))) << run.err.toStdString();
        EXPECT_EQ(run.err.count(u'\n'), 1);
        EXPECT_EQ(test::readAll(file("out.png")), before);
        EXPECT_EQ(test::readAll(input()), shot);
        // No temporary file left behind.
        EXPECT_EQ(outputs().join(", ").toStdString(), "broken.png, cut.png, out.png");
    }
}

TEST_F(QuarloRender, JpegIsLaidOnWhiteAndEveryExportCarriesItsDensity) {
    ToolRun run = quarloRender({input(), file("out.jpg")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QImage jpeg(file("out.jpg"));
    ASSERT_EQ(jpeg.size(), QSize(1120, 920));
    // The clipped canvas corner is white, not black.
    EXPECT_GE(qRed(jpeg.pixel(0, 0)), 250);
    EXPECT_GE(qBlue(jpeg.pixel(0, 0)), 250);
    EXPECT_EQ(jpeg.dotsPerMeterX(), 5669);
    run = quarloRender({input(), file("out.png")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(QImage(file("out.png")).dotsPerMeterX(), 5669);
}

TEST_F(QuarloRender, DamagedInputsAndMissingBackgroundsAreRefused) {
    QImage photo(300, 200, QImage::Format_RGB32);
    QPainter(&photo).fillRect(0, 0, 300, 200, QColor(200, 90, 40));
    ASSERT_TRUE(photo.save(file("whole.jpg"), "JPEG", 90));
    const QByteArray jpeg = test::readAll(file("whole.jpg"));
    test::writeAll(file("cut.jpg"), jpeg.left(jpeg.size() * 2 / 3));
    const QByteArray png = test::readAll(input());
    test::writeAll(file("cut.png"), png.left(png.size() / 2));
    test::writeAll(file("notapicture.png"), "not a picture");
    writeStyle("missing.json", R"({"backgroundType": "image", "backgroundImageURL": "nowhere.png"})");
    writeStyle("broken.json", R"({"backgroundType": "image", "backgroundImageURL": "notapicture.png"})");
    writeStyle("cut.json", R"({"backgroundType": "image", "backgroundImageURL": "cut.jpg"})");
    writeStyle("whole.json", R"({"backgroundType": "image", "backgroundImageURL": "whole.jpg"})");
    struct Case {
        QStringList args;
        int status;
        const char *mentions;
    };
    const Case cases[] = {
        {{file("cut.jpg"), file("out.png")}, 2, "cannot read"},
        {{file("cut.png"), file("out.png")}, 2, "cannot read"},
        {{file("whole.jpg"), file("out.png")}, 0, ""},
        {{"--style", file("missing.json"), input(), file("out.png")}, 2, "nowhere.png"},
        {{"--style", file("broken.json"), input(), file("out.png")}, 2, "notapicture.png"},
        {{"--style", file("cut.json"), input(), file("out.png")}, 2, "cut.jpg"},
        {{"--style", file("missing.json"), "--on-screen", input(), file("out.png")}, 2, "nowhere.png"},
        {{"--style", file("whole.json"), input(), file("out.png")}, 0, ""},
        {{"--style", file("whole.json"), "--on-screen", input(), file("out.png")}, 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const ToolRun run = quarloRender(c.args);
        EXPECT_EQ(run.status, c.status) << run.err.toStdString();
        if (c.status != 0) {
            EXPECT_TRUE(run.err.contains(u"background picture") || run.err.contains(u"cannot read"));
            EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.mentions))) << run.err.toStdString();
            EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
        }
    }
    // The picture given is the one drawn: the background is the photo's orange.
    ASSERT_EQ(quarloRender({"--style", file("whole.json"), input(), file("bg.png")}).status, 0);
    const QColor corner = QImage(file("bg.png")).pixelColor(80, 460);
    EXPECT_NEAR(corner.red(), 200, 6);
    EXPECT_NEAR(corner.green(), 90, 6);
}

} // namespace
