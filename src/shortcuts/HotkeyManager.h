#pragma once
// Owns the two global shortcuts (area and window capture). registerHotkeys removes whatever it
// installed before, takes both configurations from the settings store and installs them again;
// calling it again at any time is safe. A shortcut another program holds is left uninstalled.
//
// Each present handler gets a global monitor (a system-wide key grab) and a local monitor (an
// application event filter for our own windows, which swallows a matching press). Both decide
// with matchesShortcut. Failures are quiet except for one line on stderr per combination that
// another program already holds. The outcome of every grab is recorded in the given
// HotkeyAvailability.
//
// The manager is also where its shortcuts step aside: a capture's picker suspends them while it
// needs their keys, and a HotkeyRecorder holds them down while it records, one recorder at a
// time. Both act on this manager alone; another manager is not touched.
//
//   HotkeyManager manager(settingsStore, keyGrabber, shortcutAvailability);
//   manager.screenshotHandler = HotkeyHandler{settingsStore.settings().hotkey, [this] { captureArea(); }};
//   manager.registerHotkeys();
#include "shortcuts/HotkeyHandler.h"
#include <QObject>
#include <QSet>
#include <QString>
#include <optional>

namespace quarlo {

class KeyGrabber;
class LocalKeyMonitor;
class SettingsStore;
class HotkeyAvailability;
class HotkeyRecorder;

class HotkeyManager : public QObject {
    Q_OBJECT
public:
    // The shortcuts come from `settings` and are grabbed through `grabber`; all three outlive
    // the manager.
    HotkeyManager(const SettingsStore &settings, KeyGrabber &grabber, HotkeyAvailability &availability,
                  QObject *parent = nullptr);
    ~HotkeyManager() override;

    std::optional<HotkeyHandler> screenshotHandler;
    std::optional<HotkeyHandler> tabCaptureHandler;

    void registerHotkeys();
    void unregisterHotkeys();

    // Takes this manager's shortcuts down; resuming registers them again. Calls nest: each
    // suspend needs its resume, and a resume without a suspend is ignored. A registerHotkeys
    // during the suspension takes effect at the resume.
    void setSuspended(bool suspended);
    bool isSuspended() const { return m_suspendCount > 0; }

    // `recorder` starts recording: the shortcuts stay suspended until its endRecording, so that
    // pressing the current shortcut records it. One recorder records at a time: the one recording
    // before is cancelled. endRecording of a recorder that is not the one recording does nothing.
    // The recorder must end its recording before it is destroyed.
    void beginRecording(HotkeyRecorder &recorder);
    void endRecording(HotkeyRecorder &recorder);
    // The recorder recording now, if any.
    HotkeyRecorder *recordingRecorder() const { return m_recorder; }

    // Local monitors currently installed (for tests and diagnostics).
    std::size_t localMonitorCount() const;

private:
    void install(std::optional<HotkeyHandler> &slot, const HotkeyConfiguration &configuration);
    void uninstall(std::optional<HotkeyHandler> &slot);
    void reportTakenElsewhere(const HotkeyConfiguration &configuration);

    const SettingsStore &m_settings;
    KeyGrabber &m_grabber;
    HotkeyAvailability &m_availability;
    LocalKeyMonitor *m_localMonitor;
    // registerHotkeys was called and not undone by unregisterHotkeys; a resume restores it.
    bool m_wantsRegistration = false;
    int m_suspendCount = 0;
    HotkeyRecorder *m_recorder = nullptr;
    // The combinations already said on stderr: re-registration happens often and must not repeat it.
    QSet<QString> m_reportedTakenElsewhere;
};

} // namespace quarlo
