// Every change of the window's record: saved first, then announced by the store, once per change.
#include "preferences/SettingsEditor.h"
#include "PreferencesFixture.h"

#include <functional>

using namespace quarlo;

namespace {

struct ChangeCase {
    const char *name;
    std::function<void(SettingsEditor &)> change;
    std::function<void(Settings &)> expected;
    QStringList signalNames;
};

const QStringList hotkeySignals{"settingsChanged", "hotkeyConfigurationChanged"};
const QStringList settingsSignal{"settingsChanged"};

class SettingsEditorChange : public PreferencesTest, public testing::WithParamInterface<ChangeCase> {};

TEST_P(SettingsEditorChange, SavesThenTheStoreAnnouncesWhatChanged) {
    SettingsEditor editor(store);
    int changes = 0;
    QObject::connect(&editor, &SettingsEditor::changed, [&] { ++changes; });
    GetParam().change(editor);

    Settings expected;
    GetParam().expected(expected);
    EXPECT_EQ(editor.settings(), expected);
    EXPECT_EQ(SettingsStore(store.directory()).settings(), expected);
    ASSERT_EQ(posted, GetParam().signalNames);
    for (const Settings &stored : storedAtPost)
        EXPECT_EQ(stored, expected) << "every signal comes after the save";
    EXPECT_EQ(changes, 1);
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
                   },
                   hotkeySignals},
        ChangeCase{"TabHotkey",
                   [](SettingsEditor &e) {
                       e.set(&Settings::tabCaptureHotkey, HotkeyConfiguration{96, 0});
                   },
                   [](Settings &s) {
                       s.tabCaptureHotkey = {96, 0};
                   },
                   hotkeySignals},
        ChangeCase{"DockIcon",
                   [](SettingsEditor &e) { e.set(&Settings::showDockIcon, false); },
                   [](Settings &s) { s.showDockIcon = false; },
                   {"settingsChanged", "dockIconChanged"}},
        ChangeCase{"Clipboard", [](SettingsEditor &e) { e.set(&Settings::copyToClipboard, false); },
                   [](Settings &s) { s.copyToClipboard = false; }, settingsSignal},
        ChangeCase{"SoundOff", [](SettingsEditor &e) { e.set(&Settings::soundEffectsEnabled, false); },
                   [](Settings &s) { s.soundEffectsEnabled = false; }, settingsSignal},
        ChangeCase{"Volume", [](SettingsEditor &e) { e.set(&Settings::soundEffectsVolume, 0.25); },
                   [](Settings &s) { s.soundEffectsVolume = 0.25; }, settingsSignal},
        ChangeCase{"Sound", [](SettingsEditor &e) { e.set(&Settings::captureSound, CaptureSound::pop); },
                   [](Settings &s) { s.captureSound = CaptureSound::pop; }, settingsSignal}),
    [](const testing::TestParamInfo<ChangeCase> &info) { return std::string(info.param.name); });

TEST_F(PreferencesTest, EachChangeIsOneSaveAndTheSameValueNone) {
    SettingsEditor editor(store);
    editor.set(&Settings::soundEffectsVolume, 0.5); // already the value
    EXPECT_TRUE(posted.isEmpty());
    for (const double volume : {0.1, 0.2, 0.3})
        editor.set(&Settings::soundEffectsVolume, volume);
    EXPECT_EQ(count("settingsChanged"), 3);
    EXPECT_EQ(count("hotkeyConfigurationChanged"), 0);
    EXPECT_EQ(count("dockIconChanged"), 0);
    EXPECT_EQ(store.settings().soundEffectsVolume, 0.3);
}

TEST_F(PreferencesTest, StartsFromTheStoredRecord) {
    Settings stored;
    stored.captureSound = CaptureSound::basso;
    store.save(stored);
    EXPECT_EQ(SettingsEditor(store).settings(), stored);
}

// The form follows a change made elsewhere (a shortcut recorder, a hand edit of the file).
TEST_F(PreferencesTest, FollowsChangesOfTheStoreFromElsewhere) {
    SettingsEditor editor(store);
    int changes = 0;
    QObject::connect(&editor, &SettingsEditor::changed, [&] { ++changes; });
    Settings elsewhere;
    elsewhere.showDockIcon = false;
    store.save(elsewhere);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(editor.settings(), elsewhere);
}

TEST_F(PreferencesTest, AFailedSaveKeepsTheStoredValuesAndSaysSo) {
    // A plain file where the folder should be: the save cannot happen.
    test::writeAll(scratch.file(QStringLiteral("blocked")), "x");
    SettingsStore blocked(scratch.file(QStringLiteral("blocked")));
    SettingsEditor editor(blocked);
    QList<bool> states;
    int changes = 0;
    int failures = 0;
    QObject::connect(&editor, &SettingsEditor::saveStateChanged, [&](bool saved) { states << saved; });
    QObject::connect(&editor, &SettingsEditor::changed, [&] { ++changes; });
    QObject::connect(&blocked, &SettingsStore::saveFailed, [&] { ++failures; });
    editor.set(&Settings::showDockIcon, false);
    EXPECT_TRUE(editor.settings().showDockIcon) << "the stored value, not the one that was not kept";
    EXPECT_FALSE(editor.lastSaveSucceeded());
    EXPECT_EQ(states, QList<bool>{false});
    EXPECT_EQ(changes, 1) << "the form shows the stored value again";
    EXPECT_EQ(failures, 1);
}

} // namespace
