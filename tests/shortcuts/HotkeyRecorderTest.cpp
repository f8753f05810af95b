// The recorder: its decisions per event, the write to the right field, what it posts, its key
// monitor on real Qt key events, and the suspension of the global shortcuts while it runs.
#include "shortcuts/HotkeyRecorder.h"
#include "RecordingKeyGrabber.h"
#include "TestSupport.h"
#include "settings/SettingsStore.h"
#include "shortcuts/HotkeyAvailability.h"
#include "shortcuts/HotkeyManager.h"
#include "shortcuts/HotkeyRecorderMonitor.h"
#include "shortcuts/QtKeyEventCodes.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QWindow>
#include <gtest/gtest.h>

using namespace quarlo;

namespace {

constexpr std::uint64_t kShiftAlt = ModifierFlag::Shift | ModifierFlag::Alt;
constexpr std::uint64_t kCapsLock = 0x10000;
using Type = RecorderEvent::Type;

class HotkeyRecorderTest : public testing::Test {
protected:
    void SetUp() override {
        QObject::connect(&store, &SettingsStore::settingsChanged, &context,
                         [this] { posted << QStringLiteral("settingsChanged"); });
        QObject::connect(&store, &SettingsStore::hotkeyConfigurationChanged, &context, [this] {
            posted << QStringLiteral("hotkeyConfigurationChanged");
            storedAtHotkeyPost = SettingsStore(store.directory()).settings();
        });
    }

    test::ScratchDir scratch;
    SettingsStore store{scratch.path()};
    RecordingKeyGrabber grabber;
    HotkeyAvailability availability;
    HotkeyManager hotkeys{store, grabber, availability};
    QObject context;
    QStringList posted;
    std::optional<Settings> storedAtHotkeyPost;
};

struct EventCase {
    const char *name;
    RecorderEvent event;
    bool swallowed;
    bool stillRecording;
    std::uint64_t liveModifiers;
    std::optional<HotkeyConfiguration> recorded;
};

class RecorderEvents : public HotkeyRecorderTest, public testing::WithParamInterface<EventCase> {};

TEST_P(RecorderEvents, DecidesPerEvent) {
    const EventCase &c = GetParam();
    HotkeyRecorder recorder(store, &Settings::hotkey, hotkeys);
    std::optional<HotkeyConfiguration> announced;
    QObject::connect(&recorder, &HotkeyRecorder::configurationRecorded,
                     [&](const HotkeyConfiguration &configuration) { announced = configuration; });
    recorder.start();
    recorder.handle({Type::flagsChanged, 56, ModifierFlag::Shift});

    EXPECT_EQ(recorder.handle(c.event), c.swallowed);
    EXPECT_EQ(recorder.isRecording(), c.stillRecording);
    EXPECT_EQ(recorder.hasMonitor(), c.stillRecording);
    EXPECT_EQ(recorder.currentModifiers(), c.liveModifiers);
    EXPECT_EQ(announced, c.recorded);
    if (c.recorded) {
        EXPECT_EQ(store.settings().hotkey, *c.recorded);
        // Recording the shortcut already stored saves it again but changes no shortcut.
        EXPECT_EQ(posted, *c.recorded == Settings{}.hotkey
                              ? QStringList{"settingsChanged"}
                              : QStringList({"settingsChanged", "hotkeyConfigurationChanged"}));
    } else {
        EXPECT_FALSE(QFile::exists(store.filePath())) << "nothing may be stored";
        EXPECT_TRUE(posted.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecorderEvents,
    testing::Values(
        EventCase{"EscapeCancels", {Type::keyDown, 53, ModifierFlag::Shift}, true, false, 0, std::nullopt},
        EventCase{"ShiftKeyPassesOn",
                  {Type::keyDown, 56, ModifierFlag::Shift},
                  false,
                  true,
                  ModifierFlag::Shift,
                  std::nullopt},
        EventCase{"CapsLockKeyPassesOn",
                  {Type::keyDown, 57, kCapsLock},
                  false,
                  true,
                  ModifierFlag::Shift,
                  std::nullopt},
        EventCase{
            "FunctionKeyPassesOn", {Type::keyDown, 63, 0}, false, true, ModifierFlag::Shift, std::nullopt},
        EventCase{
            "RightCommandPassesOn", {Type::keyDown, 54, 0}, false, true, ModifierFlag::Shift, std::nullopt},
        EventCase{"FlagsChangeUpdatesLiveCaps",
                  {Type::flagsChanged, 58, kShiftAlt | kCapsLock},
                  false,
                  true,
                  kShiftAlt,
                  std::nullopt},
        EventCase{"OtherEventsPassOn",
                  {Type::other, 0, ModifierFlag::Super},
                  false,
                  true,
                  ModifierFlag::Shift,
                  std::nullopt},
        EventCase{"ShiftOption4",
                  {Type::keyDown, 21, kShiftAlt},
                  true,
                  false,
                  0,
                  HotkeyConfiguration{21, kShiftAlt}},
        EventCase{"CapsLockBitDropped",
                  {Type::keyDown, 23, kShiftAlt | kCapsLock | 0x800000},
                  true,
                  false,
                  0,
                  HotkeyConfiguration{23, kShiftAlt}},
        EventCase{"BareKeyAccepted", {Type::keyDown, 96, 0}, true, false, 0, HotkeyConfiguration{96, 0}}),
    [](const testing::TestParamInfo<EventCase> &info) { return std::string(info.param.name); });

TEST_F(HotkeyRecorderTest, WritesOnlyItsOwnField) {
    Settings stored;
    stored.hotkey = {18, ModifierFlag::Control};
    stored.soundEffectsVolume = 0.25;
    store.save(stored);
    posted.clear();

    HotkeyRecorder recorder(store, &Settings::tabCaptureHotkey, hotkeys);
    recorder.start();
    EXPECT_TRUE(recorder.handle({Type::keyDown, 14, ModifierFlag::Super}));

    Settings expected = stored;
    expected.tabCaptureHotkey = {14, ModifierFlag::Super};
    EXPECT_EQ(store.settings(), expected);
    ASSERT_TRUE(storedAtHotkeyPost) << "HotkeyConfigurationChanged must be posted";
    EXPECT_EQ(*storedAtHotkeyPost, expected) << "saved before posting";
}

TEST_F(HotkeyRecorderTest, IdleRecorderIgnoresEverything) {
    HotkeyRecorder recorder(store, &Settings::hotkey, hotkeys);
    EXPECT_FALSE(recorder.handle({Type::keyDown, 21, kShiftAlt}));
    EXPECT_FALSE(recorder.handle({Type::keyDown, 53, 0}));
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_TRUE(posted.isEmpty());
}

TEST_F(HotkeyRecorderTest, OneMonitorPerRecorderAndNoneLeftBehind) {
    {
        HotkeyRecorder recorder(store, &Settings::hotkey, hotkeys);
        recorder.start();
        recorder.handle({Type::flagsChanged, 56, ModifierFlag::Shift});
        recorder.start(); // a second click restarts cleanly
        EXPECT_TRUE(recorder.isRecording());
        EXPECT_EQ(recorder.currentModifiers(), 0u);
        EXPECT_EQ(hotkeys.recordingRecorder(), &recorder);

        // One box records at a time: the other box's start ends this recording.
        HotkeyRecorder other(store, &Settings::tabCaptureHotkey, hotkeys);
        other.start();
        EXPECT_EQ(hotkeys.recordingRecorder(), &other);
        EXPECT_FALSE(recorder.isRecording());
        EXPECT_FALSE(recorder.hasMonitor());
        EXPECT_TRUE(other.isRecording());
    }
    EXPECT_EQ(hotkeys.recordingRecorder(), nullptr);
    EXPECT_FALSE(hotkeys.isSuspended());
    EXPECT_TRUE(posted.isEmpty());
}

// A window that notes the key events that reach it.
class KeyWindow : public QWindow {
public:
    QList<int> received;

protected:
    void keyPressEvent(QKeyEvent *event) override { received << event->key(); }
    void keyReleaseEvent(QKeyEvent *event) override { received << -event->key(); }
};

// Sends a key event the way the window system delivers it: to the window, X key code as scan code.
bool deliver(QObject *receiver, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
             quint32 x11KeyCode) {
    QKeyEvent event(type, key, modifiers, x11KeyCode, 0, 0);
    QCoreApplication::sendEvent(receiver, &event);
    return event.isAccepted();
}

TEST_F(HotkeyRecorderTest, MonitorTranslatesRealKeyEvents) {
    KeyWindow window;
    HotkeyRecorder recorder(store, &Settings::hotkey, hotkeys);
    recorder.start();

    deliver(&window, QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier, 50);
    EXPECT_EQ(recorder.currentModifiers(), ModifierFlag::Shift);
    deliver(&window, QEvent::KeyPress, Qt::Key_Alt, Qt::ShiftModifier, 64);
    EXPECT_EQ(recorder.currentModifiers(), kShiftAlt);
    deliver(&window, QEvent::KeyPress, Qt::Key_CapsLock, Qt::ShiftModifier | Qt::AltModifier, 66);
    EXPECT_EQ(window.received, QList<int>({Qt::Key_Shift, Qt::Key_Alt, Qt::Key_CapsLock}))
        << "modifiers pass on";
    EXPECT_TRUE(recorder.isRecording());

    // Shift+Alt+5 on a US layout: Qt names it '%', the recorder goes by the key's position.
    deliver(&window, QEvent::KeyPress, Qt::Key_Percent, Qt::ShiftModifier | Qt::AltModifier, 14);
    EXPECT_FALSE(window.received.contains(Qt::Key_Percent)) << "the recorded key is swallowed";
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_EQ(store.settings().hotkey, (HotkeyConfiguration{23, kShiftAlt}));

    // The monitor is gone: keys flow again.
    deliver(&window, QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, 9);
    EXPECT_TRUE(window.received.contains(Qt::Key_Escape));
}

TEST_F(HotkeyRecorderTest, MonitorSwallowsEscapeAndReleasesModifiers) {
    KeyWindow window;
    HotkeyRecorder recorder(store, &Settings::hotkey, hotkeys);
    recorder.start();
    deliver(&window, QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier, 37);
    EXPECT_EQ(recorder.currentModifiers(), ModifierFlag::Control);
    deliver(&window, QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier, 37);
    EXPECT_EQ(recorder.currentModifiers(), 0u);
    deliver(&window, QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, 9);
    EXPECT_FALSE(window.received.contains(Qt::Key_Escape));
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_FALSE(QFile::exists(store.filePath()));
}

TEST_F(HotkeyRecorderTest, MonitorDecidesOnceAtTheWindow) {
    // The same press travels on to widgets below the window; only the window's copy counts.
    QObject widgetLike;
    HotkeyRecorder recorder(store, &Settings::hotkey, hotkeys);
    recorder.start();
    deliver(&widgetLike, QEvent::KeyPress, Qt::Key_4, Qt::NoModifier, 13);
    EXPECT_TRUE(recorder.isRecording());
}

TEST(HotkeyRecorderMonitor, TranslatesModifiersAndKeys) {
    EXPECT_EQ(shortcutModifierFlags(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier |
                                    Qt::MetaModifier | Qt::KeypadModifier),
              shortcutModifierMask);
    const QKeyEvent super(QEvent::KeyPress, Qt::Key_Super_L, Qt::NoModifier, 133, 0, 0);
    EXPECT_EQ(HotkeyRecorderMonitor::translate(super),
              (std::vector<RecorderEvent>{{Type::flagsChanged, 55, ModifierFlag::Super},
                                          {Type::keyDown, 55, ModifierFlag::Super}}));
    const QKeyEvent unknown(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, 0, 0, 0);
    EXPECT_EQ(HotkeyRecorderMonitor::translate(unknown), (std::vector<RecorderEvent>{{Type::other, 0, 0}}));
    const QKeyEvent release(QEvent::KeyRelease, Qt::Key_T, Qt::NoModifier, 28, 0, 0);
    EXPECT_TRUE(HotkeyRecorderMonitor::translate(release).empty());
}

// A modifier key counts by its position: with Shift held the left Alt key reports Meta_L (Qt's
// Key_Meta), which is still Alt, not Super; AltGr picks characters and counts as nothing.
TEST(HotkeyRecorderMonitor, ModifierKeysCountByTheirPosition) {
    struct Case {
        const char *what;
        int qtKey;
        Qt::KeyboardModifiers held;
        quint32 x11KeyCode;
        std::uint64_t expected;
    };
    const Case cases[] = {
        {"Alt after Shift", Qt::Key_Meta, Qt::ShiftModifier, 64, ModifierFlag::Shift | ModifierFlag::Alt},
        {"Shift after Alt", Qt::Key_Shift, Qt::AltModifier, 50, ModifierFlag::Shift | ModifierFlag::Alt},
        {"right Alt", Qt::Key_Alt, Qt::NoModifier, 108, ModifierFlag::Alt},
        {"AltGr", Qt::Key_AltGr, Qt::NoModifier, 108, 0},
        {"Super", Qt::Key_Super_L, Qt::ShiftModifier, 133, ModifierFlag::Shift | ModifierFlag::Super},
        {"right Ctrl", Qt::Key_Control, Qt::NoModifier, 105, ModifierFlag::Control},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QKeyEvent event(QEvent::KeyPress, c.qtKey, c.held, c.x11KeyCode, 0, 0);
        const std::vector<RecorderEvent> events = HotkeyRecorderMonitor::translate(event);
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front().type, Type::flagsChanged);
        EXPECT_EQ(events.front().modifierFlags, c.expected);
    }
}

// A typing key without Ctrl, Alt or Super is swallowed and refused; the recording goes on and
// stores the next combination that may be taken.
TEST_F(HotkeyRecorderTest, TypingKeysAloneAreRefusedAndTheRecordingGoesOn) {
    HotkeyRecorder recorder(store, &Settings::hotkey, hotkeys);
    QList<HotkeyConfiguration> refused;
    QObject::connect(&recorder, &HotkeyRecorder::refused,
                     [&](const HotkeyConfiguration &c, HotkeyRefusal) { refused << c; });
    recorder.start();
    EXPECT_TRUE(recorder.handle({Type::keyDown, 51, 0}));                   // BackSpace
    EXPECT_TRUE(recorder.handle({Type::keyDown, 21, ModifierFlag::Shift})); // Shift+4
    EXPECT_TRUE(recorder.isRecording());
    EXPECT_EQ(refused, (QList<HotkeyConfiguration>{{51, 0}, {21, ModifierFlag::Shift}}));
    EXPECT_TRUE(posted.isEmpty()) << "nothing stored";
    EXPECT_TRUE(recorder.handle({Type::keyDown, 96, 0})); // F5 alone may be a shortcut
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_EQ(store.settings().hotkey, (HotkeyConfiguration{96, 0}));
}

TEST_F(HotkeyRecorderTest, GlobalShortcutsAreSuspendedWhileRecording) {
    hotkeys.screenshotHandler = HotkeyHandler{store.settings().hotkey, [] {}};
    hotkeys.registerHotkeys();
    ASSERT_FALSE(grabber.liveGrabs().empty());

    HotkeyRecorder recorder(store, &Settings::hotkey, hotkeys);
    recorder.start();
    EXPECT_TRUE(grabber.liveGrabs().empty()) << "the current shortcut must reach the recorder";
    recorder.handle({Type::keyDown, 23, kShiftAlt});
    EXPECT_EQ(grabber.liveGrabs().size(), 1u) << "back once the recording ends";
}

} // namespace
