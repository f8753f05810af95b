#pragma once
// Records one shortcut for one settings field ("hotkey" or "tabCaptureHotkey").
//
// start() installs a key monitor on the application's own windows; the next key press that is
// not a modifier ends the recording with that key and the Shift/Control/Alt/Super bits held
// at that moment. A combination HotkeyRules refuses (a typing key without Ctrl, Alt or Super)
// is swallowed and announced through refused(); the recording goes on. The new shortcut is announced through
// configurationRecorded, then written into the stored record's field alone (the store's record with
// that field replaced is saved; the store announces hotkeyConfigurationChanged when it differs).
// Escape cancels and is swallowed;
// modifier keys, Caps Lock and Fn pass on and only update currentModifiers.
//
// At most one monitor exists per recorder: start() during a recording restarts it. A recording
// goes through the given HotkeyManager (beginRecording), which suspends its global shortcuts so
// the current shortcut can be recorded and cancels the recording of any other recorder handed
// the same manager, so one box records at a time; the shortcuts come back when the recording
// ends. Destroying the recorder ends its recording.
#include "settings/HotkeyConfiguration.h"
#include "settings/Settings.h"
#include "shortcuts/HotkeyRules.h"
#include <QObject>
#include <cstdint>

namespace quarlo {

// One key event in the terms the recorder decides on: stored virtual key code and the full
// modifier word (Caps Lock 0x10000, Shift 0x20000, Control 0x40000, Alt 0x80000, Super 0x100000).
struct RecorderEvent {
    enum class Type { keyDown, flagsChanged, other };
    Type type = Type::other;
    std::uint16_t keyCode = 0;
    std::uint64_t modifierFlags = 0;

    bool operator==(const RecorderEvent &) const = default;
};

class HotkeyManager;
class SettingsStore;
class HotkeyRecorderMonitor;

class HotkeyRecorder : public QObject {
    Q_OBJECT
public:
    static constexpr std::uint16_t escapeKeyCode = 53;

    // Records into `field` of the record of `settings`; a recording suspends the shortcuts of
    // `hotkeys`. Both outlive the recorder.
    HotkeyRecorder(SettingsStore &settings, HotkeyConfiguration Settings::*field, HotkeyManager &hotkeys,
                   QObject *parent = nullptr);
    ~HotkeyRecorder() override;

    bool isRecording() const { return m_recording; }
    // The modifiers held during the recording, masked to the four shortcut bits.
    std::uint64_t currentModifiers() const { return m_currentModifiers; }
    // Whether the application-wide monitor of this recorder is installed.
    bool hasMonitor() const { return m_monitor != nullptr; }

    void start();
    // Ends a running recording without recording anything (what Escape does).
    void cancel();

    // Handles one event of a running recording; true means the event is swallowed.
    bool handle(const RecorderEvent &event);

    // The modifier keys (54-63, Caps Lock and Fn among them), whose presses never end a recording.
    static bool isPassThroughKey(std::uint16_t keyCode);

Q_SIGNALS:
    void recordingChanged(bool recording);
    void currentModifiersChanged(std::uint64_t modifiers);
    void configurationRecorded(const HotkeyConfiguration &configuration);
    void refused(const HotkeyConfiguration &configuration, HotkeyRefusal refusal);

private:
    void stop(bool notify);
    void setCurrentModifiers(std::uint64_t modifiers);
    void removeMonitor();

    SettingsStore &m_settings;
    HotkeyConfiguration Settings::*m_field;
    HotkeyManager &m_hotkeys;
    bool m_recording = false;
    std::uint64_t m_currentModifiers = 0;
    HotkeyRecorderMonitor *m_monitor = nullptr;
};

} // namespace quarlo
