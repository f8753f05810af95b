// Every change of the window's record: saved first, then broadcast, once per change.
#include "preferences/SettingsEditor.h"
#include "PreferencesFixture.h"
#include "core/Notifications.h"

#include <functional>

namespace {

struct ChangeCase {
    const char *name;
    std::function<void(SettingsEditor &)> change;
    std::function<void(Settings &)> expected;
};

class SettingsEditorChange : public PreferencesTest, public testing::WithParamInterface<ChangeCase> {};

TEST_P(SettingsEditorChange, SavesThenPostsInOrder) {
    SettingsEditor editor;
    GetParam().change(editor);

    Settings expected;
    GetParam().expected(expected);
    EXPECT_EQ(editor.settings(), expected);
    EXPECT_EQ(loadSettings(), expected);
    ASSERT_EQ(posted, QStringList({Notifications::SettingsChanged, Notifications::HotkeyConfigurationChanged,
                                   Notifications::DockIconChanged}));
    for (const Settings &stored : storedAtPost)
        EXPECT_EQ(stored, expected) << "every notification comes after the save";
}

INSTANTIATE_TEST_SUITE_P(
    Fields, SettingsEditorChange,
    testing::Values(
        ChangeCase{"Hotkey",
                   [](SettingsEditor &e) {
                       e.set(&Settings::hotkey, HotkeyConfiguration{23, 0xA0000});
                   },
                   [](Settings &s) {
                       s.hotkey = {23, 0xA0000};
                   }},
        ChangeCase{"TabHotkey",
                   [](SettingsEditor &e) {
                       e.set(&Settings::tabCaptureHotkey, HotkeyConfiguration{96, 0});
                   },
                   [](Settings &s) {
                       s.tabCaptureHotkey = {96, 0};
                   }},
        ChangeCase{"DockIcon", [](SettingsEditor &e) { e.set(&Settings::showDockIcon, false); },
                   [](Settings &s) { s.showDockIcon = false; }},
        ChangeCase{"Clipboard", [](SettingsEditor &e) { e.set(&Settings::copyToClipboard, false); },
                   [](Settings &s) { s.copyToClipboard = false; }},
        ChangeCase{"SoundOff", [](SettingsEditor &e) { e.set(&Settings::soundEffectsEnabled, false); },
                   [](Settings &s) { s.soundEffectsEnabled = false; }},
        ChangeCase{"Volume", [](SettingsEditor &e) { e.set(&Settings::soundEffectsVolume, 0.25); },
                   [](Settings &s) { s.soundEffectsVolume = 0.25; }},
        ChangeCase{"Sound", [](SettingsEditor &e) { e.set(&Settings::captureSound, CaptureSound::pop); },
                   [](Settings &s) { s.captureSound = CaptureSound::pop; }}),
    [](const testing::TestParamInfo<ChangeCase> &info) { return std::string(info.param.name); });

TEST_F(PreferencesTest, EachChangeIsOneSaveAndTheSameValueNone) {
    SettingsEditor editor;
    editor.set(&Settings::soundEffectsVolume, 0.5); // already the value
    EXPECT_TRUE(posted.isEmpty());
    for (const double volume : {0.1, 0.2, 0.3})
        editor.set(&Settings::soundEffectsVolume, volume);
    EXPECT_EQ(count(Notifications::SettingsChanged), 3);
    EXPECT_EQ(count(Notifications::HotkeyConfigurationChanged), 3);
    EXPECT_EQ(count(Notifications::DockIconChanged), 3);
    EXPECT_EQ(loadSettings().soundEffectsVolume, 0.3);
}

TEST_F(PreferencesTest, StartsFromTheStoredRecord) {
    Settings stored;
    stored.captureSound = CaptureSound::basso;
    saveSettings(stored);
    EXPECT_EQ(SettingsEditor().settings(), stored);
}

TEST_F(PreferencesTest, FailedSaveStillBroadcasts) {
    // A plain file where the folder should be: the save cannot happen.
    test::writeAll(scratch.file(QStringLiteral("blocked")), "x");
    SettingsStore::shared().setDirectory(scratch.file(QStringLiteral("blocked")));
    SettingsEditor editor;
    editor.set(&Settings::showDockIcon, false);
    EXPECT_EQ(posted,
              QStringList({Notifications::HotkeyConfigurationChanged, Notifications::DockIconChanged}));
}

} // namespace
