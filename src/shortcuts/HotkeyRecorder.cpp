#include "shortcuts/HotkeyRecorder.h"

#include "settings/SettingsStore.h"
#include "shortcuts/HotkeyManager.h"
#include "shortcuts/HotkeyRecorderMonitor.h"

namespace quarlo {

HotkeyRecorder::HotkeyRecorder(SettingsStore &settings, HotkeyConfiguration Settings::*field,
                               HotkeyManager &hotkeys, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_field(field)
    , m_hotkeys(hotkeys) {}

HotkeyRecorder::~HotkeyRecorder() {
    // The owner is being torn down: no signals to half-destroyed listeners.
    stop(false);
}

bool HotkeyRecorder::isPassThroughKey(std::uint16_t keyCode) {
    return keyCode >= 54 && keyCode <= 63;
}

void HotkeyRecorder::start() {
    // A click during a recording restarts it: the old monitor goes before the new one comes.
    removeMonitor();
    if (!m_recording) {
        // One box records at a time: this ends a recording in any other box.
        m_hotkeys.beginRecording(*this);
        m_recording = true;
        Q_EMIT recordingChanged(true);
    }
    setCurrentModifiers(0);
    m_monitor = new HotkeyRecorderMonitor([this](const RecorderEvent &event) { return handle(event); });
}

void HotkeyRecorder::removeMonitor() {
    if (!m_monitor)
        return;
    // The monitor may be the caller (a key it delivered ended the recording): it stops listening
    // now and is deleted once control is back in the event loop.
    m_monitor->uninstall();
    m_monitor->deleteLater();
    m_monitor = nullptr;
}

void HotkeyRecorder::cancel() {
    stop(true);
}

void HotkeyRecorder::stop(bool notify) {
    removeMonitor();
    if (!m_recording)
        return;
    m_recording = false;
    m_currentModifiers = 0;
    m_hotkeys.endRecording(*this);
    if (notify) {
        Q_EMIT currentModifiersChanged(0);
        Q_EMIT recordingChanged(false);
    }
}

void HotkeyRecorder::setCurrentModifiers(std::uint64_t modifiers) {
    if (m_currentModifiers == modifiers)
        return;
    m_currentModifiers = modifiers;
    Q_EMIT currentModifiersChanged(modifiers);
}

bool HotkeyRecorder::handle(const RecorderEvent &event) {
    if (!m_recording)
        return false;
    switch (event.type) {
    case RecorderEvent::Type::keyDown: {
        if (event.keyCode == escapeKeyCode) {
            stop(true);
            return true;
        }
        if (isPassThroughKey(event.keyCode))
            return false;
        const HotkeyConfiguration recorded{event.keyCode, event.modifierFlags & shortcutModifierMask};
        if (const std::optional<HotkeyRefusal> why = refusal(recorded)) {
            // Swallowed, and the recording goes on for a combination that may be taken.
            Q_EMIT refused(recorded, *why);
            return true;
        }
        Q_EMIT configurationRecorded(recorded);
        stop(true);
        Settings stored = m_settings.settings();
        stored.*m_field = recorded;
        m_settings.save(stored);
        return true;
    }
    case RecorderEvent::Type::flagsChanged:
        setCurrentModifiers(event.modifierFlags & shortcutModifierMask);
        return false;
    case RecorderEvent::Type::other:
        return false;
    }
    return false;
}

} // namespace quarlo
