#pragma once
// Owns the two global shortcuts (area and window capture). registerHotkeys removes whatever it
// installed before, takes both configurations from the settings store and installs them again;
// calling it again at any time is safe. A shortcut another program holds is left uninstalled.
//
// Each present handler gets a global monitor (a system-wide key grab) and a local monitor (an
// application event filter for our own windows, which swallows a matching press). Both decide
// with matchesShortcut. Failures are quiet except for one line on stderr per combination that
// another program already holds. The outcome of every grab is recorded in the given
// ShortcutAvailability.
//
//   HotkeyManager manager(settingsStore, keyGrabber, shortcutAvailability);
//   manager.screenshotHandler = HotkeyHandler{settingsStore.settings().hotkey, [this] { captureArea(); }};
//   manager.registerHotkeys();
#include "shortcuts/HotkeyHandler.h"
#include <QObject>
#include <optional>

class KeyGrabber;
class LocalKeyMonitor;
class SettingsStore;
class ShortcutAvailability;

class HotkeyManager : public QObject {
    Q_OBJECT
public:
    // The shortcuts come from `settings` and are grabbed through `grabber`; all three outlive
    // the manager.
    HotkeyManager(const SettingsStore &settings, KeyGrabber &grabber, ShortcutAvailability &availability,
                  QObject *parent = nullptr);
    ~HotkeyManager() override;

    std::optional<HotkeyHandler> screenshotHandler;
    std::optional<HotkeyHandler> tabCaptureHandler;

    void registerHotkeys();
    void unregisterHotkeys();

    // While a shortcut recorder runs, every manager's shortcuts are taken down so that pressing
    // the current shortcut records it; resuming registers them again. Calls nest: each suspend
    // needs its resume. A registerHotkeys during the suspension takes effect at the resume.
    static void setAllSuspended(bool suspended);

    // Local monitors currently installed (for tests and diagnostics).
    std::size_t localMonitorCount() const;

private:
    void install(std::optional<HotkeyHandler> &slot, const HotkeyConfiguration &configuration);
    void uninstall(std::optional<HotkeyHandler> &slot);
    void reportTakenElsewhere(const HotkeyConfiguration &configuration) const;

    const SettingsStore &m_settings;
    KeyGrabber &m_grabber;
    ShortcutAvailability &m_availability;
    LocalKeyMonitor *m_localMonitor;
    // registerHotkeys was called and not undone by unregisterHotkeys; a resume restores it.
    bool m_wantsRegistration = false;
};
