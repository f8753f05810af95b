#include "RecordingKeyGrabber.h"
#include "TestSupport.h"

#include "settings/SettingsStore.h"
#include "shortcuts/HotkeyAvailability.h"
#include "shortcuts/HotkeyManager.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

using namespace quarlo;

using namespace ModifierFlag;
using Grab = RecordingKeyGrabber::Grab;

namespace {

constexpr std::uint64_t ShiftAlt = Shift | Alt;

// Counts the key presses that get through to it.
class KeyCountingWidget : public QWidget {
public:
    int presses = 0;

protected:
    void keyPressEvent(QKeyEvent *) override { ++presses; }
};

QKeyEvent keyPress(int evdev, Qt::KeyboardModifiers modifiers, QEvent::Type type = QEvent::KeyPress) {
    return QKeyEvent(type, Qt::Key_unknown, modifiers, static_cast<quint32>(evdev + 8), 0, 0);
}

class HotkeyManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        manager.screenshotHandler = HotkeyHandler{{21, ShiftAlt}, [this] { ++areaCaptures; }};
        manager.tabCaptureHandler = HotkeyHandler{{17, ShiftAlt}, [this] { ++windowCaptures; }};
    }

    test::ScratchDir dir;
    SettingsStore store{dir.path()};
    RecordingKeyGrabber grabber;
    HotkeyAvailability availability;
    HotkeyManager manager{store, grabber, availability};
    int areaCaptures = 0;
    int windowCaptures = 0;
};

} // namespace

TEST_F(HotkeyManagerTest, RegistersBothDefaultShortcuts) {
    manager.registerHotkeys();
    EXPECT_EQ(grabber.liveGrabs(), (std::vector<Grab>{{KEY_4, ShiftAlt}, {KEY_T, ShiftAlt}}));
    EXPECT_EQ(manager.localMonitorCount(), 2u);
    ASSERT_TRUE(manager.screenshotHandler->globalMonitor && manager.screenshotHandler->localMonitor);
    ASSERT_TRUE(manager.tabCaptureHandler->globalMonitor && manager.tabCaptureHandler->localMonitor);
}

TEST_F(HotkeyManagerTest, RegisteringTwiceLeavesOneGrabSetPerHandler) {
    manager.registerHotkeys();
    manager.registerHotkeys();
    EXPECT_EQ(grabber.grabCalls.size(), 4u);
    EXPECT_EQ(grabber.ungrabCalls.size(), 2u);
    EXPECT_EQ(grabber.liveGrabs().size(), 2u);
    EXPECT_EQ(manager.localMonitorCount(), 2u);

    grabber.press(KEY_4, ShiftAlt);
    EXPECT_EQ(areaCaptures, 1);
}

TEST_F(HotkeyManagerTest, AbsentHandlerGetsNoMonitors) {
    manager.tabCaptureHandler.reset();
    manager.registerHotkeys();
    EXPECT_EQ(grabber.liveGrabs(), (std::vector<Grab>{{KEY_4, ShiftAlt}}));
    EXPECT_EQ(manager.localMonitorCount(), 1u);
    EXPECT_FALSE(manager.tabCaptureHandler.has_value());
}

TEST_F(HotkeyManagerTest, GlobalPressesFireOnlyOnAnExactMatch) {
    manager.registerHotkeys();
    struct Case {
        const char *name;
        int evdev;
        std::uint64_t flags;
        int area;
        int window;
    };
    const Case cases[] = {
        {"Shift+Alt+4", KEY_4, ShiftAlt, 1, 0},
        {"Shift+Alt+Super+4", KEY_4, ShiftAlt | Super, 0, 0},
        {"Shift+4", KEY_4, Shift, 0, 0},
        {"Shift+Alt+4 with Caps Lock", KEY_4, ShiftAlt | LockFlag::CapsLock, 1, 0},
        {"Shift+Alt+T", KEY_T, ShiftAlt, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        areaCaptures = windowCaptures = 0;
        grabber.press(c.evdev, c.flags);
        EXPECT_EQ(areaCaptures, c.area);
        EXPECT_EQ(windowCaptures, c.window);
    }
}

TEST_F(HotkeyManagerTest, InstallsTheStoredShortcutNotTheSlotsOwn) {
    Settings settings;
    settings.hotkey = {15, Control | Super}; // R
    store.save(settings);
    manager.registerHotkeys();
    EXPECT_EQ(manager.screenshotHandler->configuration, (HotkeyConfiguration{15, Control | Super}));

    grabber.press(KEY_4, ShiftAlt);
    grabber.press(KEY_R, Control | Super);
    EXPECT_EQ(areaCaptures, 1);
}

TEST_F(HotkeyManagerTest, ReRegistrationSwapsOldShortcutForNew) {
    manager.registerHotkeys();
    Settings settings;
    settings.hotkey = {20, ShiftAlt}; // 3
    store.save(settings);
    manager.registerHotkeys();

    grabber.press(KEY_4, ShiftAlt);
    EXPECT_EQ(areaCaptures, 0);
    grabber.press(KEY_3, ShiftAlt);
    EXPECT_EQ(areaCaptures, 1);
    EXPECT_EQ(grabber.liveGrabs(), (std::vector<Grab>{{KEY_3, ShiftAlt}, {KEY_T, ShiftAlt}}));
}

TEST_F(HotkeyManagerTest, UnregisterRemovesEverythingAndKeepsHandlers) {
    manager.registerHotkeys();
    manager.unregisterHotkeys();
    EXPECT_TRUE(grabber.liveGrabs().empty());
    EXPECT_EQ(manager.localMonitorCount(), 0u);
    ASSERT_TRUE(manager.screenshotHandler.has_value());
    EXPECT_FALSE(manager.screenshotHandler->globalMonitor || manager.screenshotHandler->localMonitor);
    ASSERT_TRUE(manager.screenshotHandler->onPressed);
}

TEST_F(HotkeyManagerTest, ShortcutHeldElsewhereStaysOffAndIsReportedOnce) {
    grabber.heldElsewhere.insert({KEY_4, ShiftAlt});
    testing::internal::CaptureStderr();
    manager.registerHotkeys();
    manager.registerHotkeys();
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_FALSE(manager.screenshotHandler->globalMonitor.has_value());
    EXPECT_TRUE(manager.screenshotHandler->localMonitor.has_value());
    EXPECT_EQ(grabber.liveGrabs(), (std::vector<Grab>{{KEY_T, ShiftAlt}}));
    EXPECT_NE(err.find("Shift+Alt+"), std::string::npos) << err;
    EXPECT_EQ(err.find("quarlo:"), err.rfind("quarlo:")) << err;

    grabber.press(KEY_T, ShiftAlt);
    EXPECT_EQ(windowCaptures, 1);

    // The settings window learns it too, and forgets it once the grab works.
    EXPECT_TRUE(availability.isHeldElsewhere({21, ShiftAlt}));
    EXPECT_FALSE(availability.isHeldElsewhere({17, ShiftAlt}));
    grabber.heldElsewhere.clear();
    manager.registerHotkeys();
    EXPECT_FALSE(availability.isHeldElsewhere({21, ShiftAlt}));
}

TEST_F(HotkeyManagerTest, WithoutGlobalGrabsOnlyLocalMonitorsAreInstalled) {
    NullKeyGrabber none;
    HotkeyManager local(store, none, availability);
    local.screenshotHandler = HotkeyHandler{{21, ShiftAlt}, [] {}};
    testing::internal::CaptureStderr();
    local.registerHotkeys();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(local.screenshotHandler->globalMonitor.has_value());
    EXPECT_TRUE(local.screenshotHandler->localMonitor.has_value());
}

TEST_F(HotkeyManagerTest, LocalMonitorSwallowsOnlyMatchingPresses) {
    manager.registerHotkeys();
    KeyCountingWidget widget;

    QKeyEvent match = keyPress(KEY_4, Qt::ShiftModifier | Qt::AltModifier);
    QCoreApplication::sendEvent(&widget, &match);
    EXPECT_EQ(areaCaptures, 1);
    EXPECT_EQ(widget.presses, 0);

    QKeyEvent extra = keyPress(KEY_4, Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    QKeyEvent other = keyPress(KEY_5, Qt::ShiftModifier | Qt::AltModifier);
    QCoreApplication::sendEvent(&widget, &extra);
    QCoreApplication::sendEvent(&widget, &other);
    EXPECT_EQ(areaCaptures, 1);
    EXPECT_EQ(widget.presses, 2);

    QKeyEvent window = keyPress(KEY_T, Qt::ShiftModifier | Qt::AltModifier);
    QCoreApplication::sendEvent(&widget, &window);
    EXPECT_EQ(windowCaptures, 1);
    EXPECT_EQ(widget.presses, 2);
}

TEST_F(HotkeyManagerTest, LocalMonitorClaimsTheShortcutOverrideOfAMatch) {
    manager.registerHotkeys();
    KeyCountingWidget widget;
    QKeyEvent match = keyPress(KEY_4, Qt::ShiftModifier | Qt::AltModifier, QEvent::ShortcutOverride);
    match.ignore();
    QCoreApplication::sendEvent(&widget, &match);
    EXPECT_TRUE(match.isAccepted());
    EXPECT_EQ(areaCaptures, 0); // fires on the press itself, not on the override

    QKeyEvent other = keyPress(KEY_5, Qt::ShiftModifier | Qt::AltModifier, QEvent::ShortcutOverride);
    other.ignore();
    QCoreApplication::sendEvent(&widget, &other);
    EXPECT_FALSE(other.isAccepted());
}

TEST_F(HotkeyManagerTest, LocalMonitorSwallowsAMatchEvenWithoutCallback) {
    manager.screenshotHandler->onPressed = nullptr;
    manager.registerHotkeys();
    KeyCountingWidget widget;
    QKeyEvent match = keyPress(KEY_4, Qt::ShiftModifier | Qt::AltModifier);
    QCoreApplication::sendEvent(&widget, &match);
    EXPECT_EQ(widget.presses, 0);
}

TEST_F(HotkeyManagerTest, SuspensionTakesEverythingDownUntilResumed) {
    manager.registerHotkeys();
    manager.setSuspended(true);
    EXPECT_TRUE(grabber.liveGrabs().empty());
    EXPECT_EQ(manager.localMonitorCount(), 0u);

    // A recorder saves and announces its shortcut while still suspended.
    Settings settings;
    settings.hotkey = {20, ShiftAlt};
    store.save(settings);
    manager.registerHotkeys();
    EXPECT_TRUE(grabber.liveGrabs().empty());

    manager.setSuspended(false);
    EXPECT_EQ(grabber.liveGrabs(), (std::vector<Grab>{{KEY_3, ShiftAlt}, {KEY_T, ShiftAlt}}));
    EXPECT_EQ(manager.localMonitorCount(), 2u);
}

TEST_F(HotkeyManagerTest, SuspensionNestsAndLeavesAnUnregisteredManagerOff) {
    manager.setSuspended(true);
    manager.setSuspended(true);
    manager.setSuspended(false);
    manager.registerHotkeys();
    EXPECT_TRUE(grabber.liveGrabs().empty());
    EXPECT_TRUE(manager.isSuspended());
    manager.setSuspended(false);
    EXPECT_FALSE(manager.isSuspended());
    EXPECT_EQ(grabber.liveGrabs().size(), 2u);

    manager.unregisterHotkeys();
    manager.setSuspended(true);
    manager.setSuspended(false);
    EXPECT_TRUE(grabber.liveGrabs().empty());
    manager.setSuspended(false); // an unmatched resume is ignored
    EXPECT_FALSE(manager.isSuspended());
    EXPECT_TRUE(grabber.liveGrabs().empty());
}

TEST_F(HotkeyManagerTest, SuspendingOneManagerLeavesAnotherAlone) {
    RecordingKeyGrabber otherGrabber;
    HotkeyManager other(store, otherGrabber, availability);
    other.screenshotHandler = HotkeyHandler{{21, ShiftAlt}, [] {}};
    manager.registerHotkeys();
    other.registerHotkeys();
    manager.setSuspended(true);
    EXPECT_TRUE(grabber.liveGrabs().empty());
    EXPECT_FALSE(other.isSuspended());
    EXPECT_EQ(otherGrabber.liveGrabs(), (std::vector<Grab>{{KEY_4, ShiftAlt}}));
    manager.setSuspended(false);
    EXPECT_EQ(grabber.liveGrabs().size(), 2u);
}

TEST_F(HotkeyManagerTest, CallbackMayReRegisterWhileFiring) {
    manager.screenshotHandler->onPressed = [this] {
        ++areaCaptures;
        manager.registerHotkeys();
    };
    manager.registerHotkeys();
    grabber.press(KEY_4, ShiftAlt);
    KeyCountingWidget widget;
    QKeyEvent match = keyPress(KEY_4, Qt::ShiftModifier | Qt::AltModifier);
    QCoreApplication::sendEvent(&widget, &match);
    EXPECT_EQ(areaCaptures, 2);
    EXPECT_EQ(grabber.liveGrabs().size(), 2u);
}

TEST_F(HotkeyManagerTest, BlankShortcutTakesNoKeyFromOtherPrograms) {
    Settings settings;
    settings.hotkey = {0, 0};
    settings.tabCaptureHotkey = {0, Control}; // Ctrl+A: grabbed like any other combination
    store.save(settings);
    manager.registerHotkeys();
    EXPECT_EQ(grabber.liveGrabs(), (std::vector<Grab>{{KEY_A, Control}}));
    EXPECT_FALSE(manager.screenshotHandler->globalMonitor.has_value());
    // Not even in our own windows, where a plain A typed into a field would start a capture.
    EXPECT_FALSE(manager.screenshotHandler->localMonitor.has_value());
}

// A typing key stored without Ctrl, Alt or Super (recorded before such keys were refused) takes
// nothing from other programs or from our own text fields; function keys and Print alone do.
TEST_F(HotkeyManagerTest, TypingKeysWithoutACommandModifierAreLeftOff) {
    struct Case {
        HotkeyConfiguration stored;
        bool installed;
    };
    const Case cases[] = {
        {{51, 0}, false},     // BackSpace
        {{40, 0}, false},     // K
        {{21, Shift}, false}, // Shift+4 types "$"
        {{49, 0}, false},     // Space
        {{96, 0}, true},      // F5
        {{112, 0}, true},     // Print
        {{112, Alt}, true},   {{21, Shift | Alt}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored.keyCode);
        Settings settings;
        settings.hotkey = c.stored;
        settings.tabCaptureHotkey = {0, 0};
        store.save(settings);
        manager.registerHotkeys();
        EXPECT_EQ(manager.screenshotHandler->globalMonitor.has_value(), c.installed);
        EXPECT_EQ(manager.screenshotHandler->localMonitor.has_value(), c.installed);
    }
}
