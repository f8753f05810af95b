#pragma once
// Owns the two global shortcuts (area and window capture). registerHotkeys removes whatever it
// installed before, takes both configurations from the settings store and installs them again;
// calling it again at any time is safe. A shortcut another program holds is left uninstalled.
//
// Each present handler gets a global monitor (a system-wide key grab) and a local monitor (an
// application event filter for our own windows, which swallows a matching press). Both decide
// with matchesShortcut. Failures are quiet except for one line on stderr per combination that
// another program already holds.
//
//   HotkeyManager manager(settingsStore);
//   manager.screenshotHandler = HotkeyHandler{settingsStore.settings().hotkey, [this] { captureArea(); }};
//   manager.registerHotkeys();
#include "shortcuts/HotkeyHandler.h"
#include <QObject>
#include <optional>

class KeyGrabber;
class LocalKeyMonitor;
class SettingsStore;

class HotkeyManager : public QObject {
    Q_OBJECT
public:
    // The shortcuts come from `settings`, which outlives the manager. Grabs through
    // KeyGrabber::system() unless given a grabber.
    explicit HotkeyManager(const SettingsStore &settings, QObject *parent = nullptr);
    HotkeyManager(const SettingsStore &settings, KeyGrabber &grabber, QObject *parent = nullptr);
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
    LocalKeyMonitor *m_localMonitor;
    // registerHotkeys was called and not undone by unregisterHotkeys; a resume restores it.
    bool m_wantsRegistration = false;
};
