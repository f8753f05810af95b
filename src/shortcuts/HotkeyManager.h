#pragma once
// Owns the two global shortcuts (area and window capture). registerHotkeys removes whatever it
// installed before, reloads both configurations from the stored settings and installs them again;
// calling it again at any time is safe. A shortcut another program holds is left uninstalled.
#include "shortcuts/HotkeyHandler.h"
#include <QObject>
#include <optional>

class HotkeyManager : public QObject {
    Q_OBJECT
public:
    explicit HotkeyManager(QObject *parent = nullptr);
    ~HotkeyManager() override;

    std::optional<HotkeyHandler> screenshotHandler;
    std::optional<HotkeyHandler> tabCaptureHandler;

    void registerHotkeys();
    void unregisterHotkeys();

    // While a shortcut recorder runs, every manager's shortcuts are taken down so that pressing
    // the current shortcut records it; resuming registers them again.
    static void setAllSuspended(bool suspended);
};
