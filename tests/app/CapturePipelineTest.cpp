#include "TestSupport.h"

#include "app/CaptureEffects.h"
#include "app/CapturePipeline.h"
#include "core/Localization.h"
#include "platform/CaptureTool.h"
#include "platform/FakeClipboardImage.h"
#include "settings/SavedStylesStore.h"
#include "settings/SettingsStore.h"
#include "shortcuts/HotkeyAvailability.h"
#include "shortcuts/HotkeyManager.h"
#include "shortcuts/RecordingKeyGrabber.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using namespace quarlo;

namespace {

// What the scripted picker reports once it runs, from the event loop like a real pick, except
// failToStart, which is reported from start() itself.
enum class Outcome { cancel, image, emptyImage, fail, failToStart };

class ScriptedTool final : public CaptureTool {
public:
    CaptureCapabilities capabilities() const override { return {true, false, false}; }
    void start(CaptureMode mode) override {
        modes.push_back(mode);
        if (onStart)
            onStart();
        if (outcome == Outcome::failToStart) {
            Q_EMIT failed(QString());
            return;
        }
        running = true;
        QTimer::singleShot(0, this, [this] {
            if (duringPick)
                duringPick();
            if (!running)
                return;
            running = false;
            switch (outcome) {
            case Outcome::image:
                Q_EMIT captured(picture);
                break;
            case Outcome::emptyImage:
                Q_EMIT captured(QImage());
                break;
            case Outcome::fail:
                Q_EMIT failed(QStringLiteral("Install the screenshot service."));
                break;
            default:
                Q_EMIT cancelled();
            }
        });
    }
    void cancel() override {
        if (!running)
            return;
        running = false;
        Q_EMIT cancelled();
    }

    Outcome outcome = Outcome::cancel;
    QImage picture;
    std::function<void()> duringPick;
    std::function<void()> onStart;
    std::vector<CaptureMode> modes;

private:
    bool running = false;
};

class RecordingEffects final : public CaptureEffects {
public:
    void playSound(CaptureSound sound, float volume) override {
        log << QStringLiteral("sound %1 %2").arg(rawValue(sound)).arg(double(volume));
    }
    void showToast(const QString &message, const QString &iconName) override {
        log << QStringLiteral("toast %1 %2").arg(message, iconName);
    }
    void showInteractiveToast(const QString &message, const QString &iconName, const QImage &image) override {
        log << QStringLiteral("interactive %1 %2 %3x%4")
                   .arg(message, iconName)
                   .arg(image.width())
                   .arg(image.height());
    }
    bool clearOwnSurfaces() override {
        order << QStringLiteral("clear");
        return surfacesShown;
    }
    QStringList log;
    QStringList order; // clearOwnSurfaces and the tool's start, as they happen
    bool surfacesShown = false;
};

class CapturePipelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        tool.picture = QImage(40, 30, QImage::Format_ARGB32);
        tool.picture.fill(Qt::red);
    }

    void storeSound(bool enabled, double volume, CaptureSound sound) {
        Settings settings;
        settings.soundEffectsEnabled = enabled;
        settings.soundEffectsVolume = volume;
        settings.captureSound = sound;
        store.save(settings);
    }

    test::ScratchDir m_scratch;
    SettingsStore store{m_scratch.path()};
    SavedStylesStore savedStyles{m_scratch.path()};
    ScriptedTool tool;
    FakeClipboardImage clipboard;
    RecordingEffects effects;
    RecordingKeyGrabber grabber;
    HotkeyAvailability availability;
    HotkeyManager hotkeys{store, grabber, availability};
    CapturePipeline pipeline{tool, clipboard, effects, store, savedStyles, hotkeys};
};

QString area(const char *what) {
    return QStringLiteral("%1 %2 doc.on.clipboard.fill").arg(QLatin1String(what), qtTrId("copied"));
}

TEST_F(CapturePipelineTest, DecisionTable) {
    struct Row {
        const char *name;
        Outcome outcome;
        bool soundEnabled;
        QStringList expected;
    };
    const std::vector<Row> rows = {
        {"cancel shows and plays nothing", Outcome::cancel, true, {}},
        {"an image plays the sound, then offers Edit",
         Outcome::image,
         true,
         {QStringLiteral("sound Hero 0.25"), area("interactive") + QStringLiteral(" 40x30")}},
        {"an empty picture shows and plays nothing", Outcome::emptyImage, true, {}},
        {"sound off keeps the toast silent",
         Outcome::image,
         false,
         {area("interactive") + QStringLiteral(" 40x30")}},
        {"a tool that cannot start says error",
         Outcome::failToStart,
         true,
         {QStringLiteral("toast %1 xmark.circle.fill").arg(qtTrId("error"))}},
        {"a failed pick shows its reason in the error toast",
         Outcome::fail,
         true,
         {QStringLiteral("toast Install the screenshot service. xmark.circle.fill")}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        storeSound(row.soundEnabled, 0.25, CaptureSound::hero);
        tool.outcome = row.outcome;
        effects.log.clear();
        clipboard.published.clear();
        pipeline.run(CaptureKind::area);
        EXPECT_EQ(effects.log, row.expected);
        // Only a real picture reaches the clipboard.
        EXPECT_EQ(clipboard.published.size(), row.outcome == Outcome::image ? 1 : 0);
        EXPECT_FALSE(pipeline.isRunning());
    }
}

TEST_F(CapturePipelineTest, WindowCaptureUsesItsModeMessageAndIcon) {
    storeSound(false, 1, CaptureSound::frog);
    tool.outcome = Outcome::image;
    pipeline.run(CaptureKind::window);
    ASSERT_EQ(tool.modes.size(), 1u);
    EXPECT_EQ(tool.modes.front(), CaptureMode::window);
    EXPECT_EQ(effects.log,
              QStringList{QStringLiteral("interactive %1 window 40x30").arg(qtTrId("window.captured"))});
}

// With "Copy captures to the clipboard" off the picture stays off the clipboard, and the toast
// says so while still offering Edit.
TEST_F(CapturePipelineTest, CopyOffKeepsThePictureOffTheClipboardAndStillOffersEdit) {
    Settings settings;
    settings.soundEffectsEnabled = false;
    settings.copyToClipboard = false;
    store.save(settings);
    tool.outcome = Outcome::image;
    for (const CaptureKind *kind : {&CaptureKind::area, &CaptureKind::window}) {
        effects.log.clear();
        pipeline.run(*kind);
        EXPECT_TRUE(clipboard.published.isEmpty());
        EXPECT_EQ(effects.log, QStringList{QStringLiteral("interactive %1 %2 40x30")
                                               .arg(qtTrId("captured"), QLatin1String(kind->iconName))});
    }
}

// Our toast and menu leave the screen before the picker freezes it.
TEST_F(CapturePipelineTest, OwnSurfacesAreClearedBeforeThePickStarts) {
    storeSound(false, 1, CaptureSound::frog);
    tool.outcome = Outcome::image;
    for (bool shown : {false, true}) {
        effects.surfacesShown = shown;
        effects.order.clear();
        tool.onStart = [this] { effects.order << QStringLiteral("start"); };
        pipeline.run(CaptureKind::area);
        EXPECT_EQ(effects.order, (QStringList{QStringLiteral("clear"), QStringLiteral("start")}));
    }
}

TEST_F(CapturePipelineTest, TheSettingsAreReadAfreshForEveryCapture) {
    tool.outcome = Outcome::image;
    storeSound(true, 1, CaptureSound::pop);
    pipeline.run(CaptureKind::area);
    storeSound(true, 0.5, CaptureSound::basso);
    pipeline.run(CaptureKind::area);
    EXPECT_EQ(effects.log.filter(QStringLiteral("sound")),
              (QStringList{QStringLiteral("sound Pop 1"), QStringLiteral("sound Basso 0.5")}));
}

TEST_F(CapturePipelineTest, AnotherProgramsClipboardChangeDuringACancelledPickShowsNothing) {
    // The user copies text elsewhere and then cancels: only the tool's outcome counts.
    storeSound(true, 1, CaptureSound::frog);
    tool.outcome = Outcome::cancel;
    tool.duringPick = [] { QGuiApplication::clipboard()->setText(QStringLiteral("from another program")); };
    pipeline.run(CaptureKind::area);
    EXPECT_EQ(effects.log, QStringList{});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("from another program"));
}

TEST_F(CapturePipelineTest, ThePictureReachesTheClipboardBeforeTheToolReturnsToItsCaller) {
    // The tool takes its windows down after captured() returns; by then the clipboard has it.
    storeSound(false, 1, CaptureSound::frog);
    qsizetype publishedWhenReported = -1;
    // Connected during the pick, so it runs after the pipeline's own handler, as the tool's
    // teardown would.
    tool.duringPick = [&] {
        QObject::connect(&tool, &CaptureTool::captured, &tool,
                         [&] { publishedWhenReported = clipboard.published.size(); });
    };
    tool.outcome = Outcome::image;
    pipeline.run(CaptureKind::area);
    EXPECT_EQ(publishedWhenReported, 1);
    ASSERT_EQ(clipboard.published.size(), 1);
    EXPECT_EQ(clipboard.published.front().size(), QSize(40, 30));
}

TEST_F(CapturePipelineTest, ASecondRequestWhileOneRunsIsIgnored) {
    storeSound(false, 1, CaptureSound::frog);
    tool.outcome = Outcome::image;
    bool nestedReturnedAtOnce = false;
    tool.duringPick = [&] {
        EXPECT_TRUE(pipeline.isRunning());
        pipeline.run(CaptureKind::window);
        nestedReturnedAtOnce = true;
    };
    pipeline.run(CaptureKind::area);
    EXPECT_TRUE(nestedReturnedAtOnce);
    EXPECT_EQ(tool.modes.size(), 1u);
    EXPECT_EQ(effects.log.size(), 1);
}

TEST_F(CapturePipelineTest, RunDoesNotReturnBeforeTheToolFinishesButEventsKeepFlowing) {
    storeSound(false, 1, CaptureSound::frog);
    tool.outcome = Outcome::cancel;
    bool timerRan = false;
    // Another event source fires while the pick is open: the nested loop serves it.
    tool.duringPick = [&] { EXPECT_TRUE(timerRan); };
    QTimer::singleShot(0, [&] { timerRan = true; });
    pipeline.run(CaptureKind::area);
    EXPECT_TRUE(timerRan);
}

} // namespace

TEST_F(CapturePipelineTest, ShortcutsOnThePickersKeysGiveWayWhileItIsOpen) {
    // A hand-edited Settings.json can put a shortcut on Escape or Space (plain ones are left off
    // anyway, as typing keys); while the picker is open it must get those keys itself.
    struct Row {
        HotkeyConfiguration area;
        bool yields;
    };
    const quint64 shiftAlt = 0xA0000, control = 0x40000;
    // Each registration installs the stored shortcut of the row.
    hotkeys.screenshotHandler = HotkeyHandler{{}, [] {}};
    for (const Row &row : {Row{{53, shiftAlt}, true}, Row{{49, control}, true}, Row{{53, 0}, true},
                           Row{{21, shiftAlt}, false}}) {
        SCOPED_TRACE(testing::Message() << row.area.keyCode << " " << row.area.modifiers);
        Settings settings;
        settings.hotkey = row.area;
        store.save(settings);
        EXPECT_EQ(CapturePipeline::takesPickerKey(row.area), row.yields);

        hotkeys.registerHotkeys();
        const std::vector<RecordingKeyGrabber::Grab> before = grabber.liveGrabs();
        std::optional<std::size_t> grabsDuringPick;
        tool.outcome = Outcome::cancel;
        tool.duringPick = [&] { grabsDuringPick = grabber.liveGrabs().size(); };
        pipeline.run(CaptureKind::area);
        ASSERT_TRUE(grabsDuringPick);
        EXPECT_EQ(*grabsDuringPick, row.yields ? 0u : before.size());
        EXPECT_EQ(grabber.liveGrabs(), before) << "back once the picker closed";
    }
}
