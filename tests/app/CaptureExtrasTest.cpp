// Captures copied with the marked style and saved to the Screenshots folder, through the pipeline
// and its helpers, with the settings folder and HOME in a scratch folder.
#include "app/CaptureExtras.h"
#include "TestSupport.h"
#include "app/CaptureEffects.h"
#include "app/CapturePipeline.h"
#include "platform/CaptureTool.h"
#include "platform/FakeClipboardImage.h"
#include "platform/KeyGrabber.h"
#include "settings/Preferences.h"
#include "settings/SavedStylesStore.h"
#include "settings/SettingsStore.h"
#include "shortcuts/HotkeyAvailability.h"
#include "shortcuts/HotkeyManager.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>
#include <gtest/gtest.h>

using namespace quarlo;

namespace {

class PictureTool final : public CaptureTool {
public:
    CaptureCapabilities capabilities() const override { return {true, false, false}; }
    void start(CaptureMode) override {
        QTimer::singleShot(0, this, [this] { Q_EMIT captured(picture); });
    }
    void cancel() override {}
    QImage picture;
};

class Toasts final : public CaptureEffects {
public:
    void showCountdown(int secondsLeft) override { countdown << QString::number(secondsLeft); }
    void hideCountdown() override { countdown << QStringLiteral("hidden"); }
    QStringList countdown;
    void playSound(CaptureSound, float) override {}
    void showToast(const QString &message, const QString &) override { messages << message; }
    void showInteractiveToast(const QString &message, const QString &, const QImage &image) override {
        messages << message;
        edited = image;
    }
    QStringList messages;
    QImage edited;
};

class CaptureExtrasTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(scratch.path()));
        Settings settings;
        settings.soundEffectsEnabled = false;
        store.save(settings);
        tool.picture = QImage(40, 30, QImage::Format_ARGB32);
        tool.picture.fill(Qt::red);
    }
    void TearDown() override { qputenv("HOME", previousHome); }
    void markStyle(double padding) {
        SavedStyles styles;
        ScreenshotStyleConfig style;
        style.padding = padding;
        style.backgroundType = BackgroundType::color;
        style.backgroundImageURL = QUrl::fromLocalFile(scratch.file("gone.jpg"));
        styles.styles = {{QStringLiteral("Mine"), style}};
        styles.forNewCaptures = 0;
        ASSERT_TRUE(savedStyles.save(styles));
    }
    QString screenshots() const {
        return QDir(scratch.path()).filePath(QStringLiteral("Pictures/Screenshots"));
    }

    test::ScratchDir scratch;
    SettingsStore store{scratch.file("config/quarlo")};
    SavedStylesStore savedStyles{store.directory()};
    QByteArray previousHome;
    PictureTool tool;
    FakeClipboardImage clipboard;
    Toasts toasts;
    NullKeyGrabber keys;
    HotkeyAvailability availability;
    HotkeyManager hotkeys{store, keys, availability};
    CapturePipeline pipeline{tool, clipboard, toasts, store, savedStyles, hotkeys};
};

} // namespace

TEST_F(CaptureExtrasTest, WithTheSwitchOnTheClipboardGetsTheCaptureInTheMarkedStyle) {
    markStyle(10);
    ASSERT_TRUE(store.savePreferences({true, false, 0}));
    pipeline.run(CaptureKind::area);
    ASSERT_EQ(clipboard.published.size(), 1);
    // (40 + 2 x 10) x (30 + 2 x 10) points at two pixels per point.
    EXPECT_EQ(clipboard.published[0].size(), QSize(120, 100));
    EXPECT_EQ(toasts.messages, QStringList{qtTrId("copied.styled")});
    EXPECT_EQ(toasts.edited.size(), QSize(40, 30)); // Edit opens on the capture itself
}

TEST_F(CaptureExtrasTest, WithoutAMarkedStyleOrWithTheSwitchOffTheCaptureIsCopiedAsItIs) {
    ASSERT_TRUE(store.savePreferences({true, false, 0}));
    pipeline.run(CaptureKind::area);
    markStyle(10);
    ASSERT_TRUE(store.savePreferences({false, false, 0}));
    pipeline.run(CaptureKind::area);
    ASSERT_EQ(clipboard.published.size(), 2);
    EXPECT_EQ(clipboard.published[0].size(), QSize(40, 30));
    EXPECT_EQ(clipboard.published[1].size(), QSize(40, 30));
    EXPECT_EQ(toasts.messages, (QStringList{qtTrId("copied"), qtTrId("copied")}));
}

TEST_F(CaptureExtrasTest, SavedCapturesGetDatedNamesThatNeverReplaceAFile) {
    ASSERT_TRUE(store.savePreferences({false, true, 0}));
    pipeline.run(CaptureKind::area);
    pipeline.run(CaptureKind::area);
    const QStringList files = QDir(screenshots()).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 2) << files.join(u' ').toStdString();
    EXPECT_TRUE(files[0].startsWith(qtTrId("Screenshot") + u' ')) << files[0].toStdString();
    EXPECT_TRUE(files[0].endsWith(QStringLiteral(".png")));
    EXPECT_EQ(QImage(QDir(screenshots()).filePath(files[0])).size(), QSize(40, 30));
    ASSERT_EQ(toasts.messages.size(), 2);
    EXPECT_EQ(toasts.messages[0],
              qtTrId("capture.savedIn").arg(qtTrId("copied"), QStringLiteral("~/Pictures/Screenshots")));

    const QDateTime when(QDate(2026, 12, 18), QTime(23, 10, 5));
    const QString first = CaptureExtras::save(tool.picture, screenshots(), when);
    const QString second = CaptureExtras::save(tool.picture, screenshots(), when);
    EXPECT_TRUE(first.endsWith(QStringLiteral(" 2026-12-18 23-10-05.png"))) << first.toStdString();
    EXPECT_TRUE(second.endsWith(QStringLiteral(" 2026-12-18 23-10-05 (2).png"))) << second.toStdString();
}

TEST_F(CaptureExtrasTest, AFolderThatCannotBeMadeSaysSoInTheToast) {
    test::writeAll(scratch.file("Pictures"), "a file where the folder would go");
    ASSERT_TRUE(store.savePreferences({false, true, 0}));
    pipeline.run(CaptureKind::area);
    EXPECT_EQ(toasts.messages, QStringList{qtTrId("capture.notSaved").arg(qtTrId("copied"))});
    EXPECT_EQ(clipboard.published.size(), 1);
}

TEST_F(CaptureExtrasTest, ADelayCountsDownAndHidesTheCountdownBeforeTheCapture) {
    ASSERT_TRUE(store.savePreferences({false, false, 3}));
    QStringList countdownAtCapture;
    QObject::connect(&tool, &CaptureTool::captured, [&] { countdownAtCapture = toasts.countdown; });
    pipeline.run(CaptureKind::screen, 1); // the request's delay wins over the stored one
    EXPECT_EQ(countdownAtCapture, (QStringList{QStringLiteral("1"), QStringLiteral("hidden")}));
    EXPECT_EQ(toasts.messages, QStringList{qtTrId("screen.captured")});
}

TEST_F(CaptureExtrasTest, ACancelledCountdownEndsAtOnceWithoutACapture) {
    bool started = false;
    QObject::connect(&tool, &CaptureTool::captured, [&] { started = true; });
    QTimer::singleShot(50, [&] {
        EXPECT_TRUE(pipeline.isCountingDown());
        pipeline.cancelCountdown();
    });
    QElapsedTimer clock;
    clock.start();
    pipeline.run(CaptureKind::screen, 3);
    EXPECT_LT(clock.elapsed(), 900);
    EXPECT_FALSE(started);
    EXPECT_EQ(toasts.countdown, (QStringList{QStringLiteral("3"), QStringLiteral("hidden")}));
    EXPECT_TRUE(toasts.messages.isEmpty());
    EXPECT_FALSE(pipeline.isRunning());
    EXPECT_FALSE(pipeline.isCountingDown());
    pipeline.cancelCountdown(); // no countdown: nothing happens
    pipeline.run(CaptureKind::screen, 0);
    EXPECT_TRUE(started) << "the next request captures again";
}

TEST(CaptureExtras, DisplayPathShowsHomeAsTilde) {
    const QString home = QDir::homePath();
    EXPECT_EQ(CaptureExtras::displayPath(home + QStringLiteral("/Pictures/Screenshots")),
              QStringLiteral("~/Pictures/Screenshots"));
    EXPECT_EQ(CaptureExtras::displayPath(home), QStringLiteral("~"));
    EXPECT_EQ(CaptureExtras::displayPath(QStringLiteral("/srv/shots")), QStringLiteral("/srv/shots"));
}
