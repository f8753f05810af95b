#pragma once
// The application controller: the root of everything that lives for the whole run. At launch it
// builds the tray icon and its menu, installs the two capture shortcuts, starts the
// permission watch and applies the taskbar presence; afterwards it only reacts to the menu, the
// shortcuts, the signals of the settings store and the permission model, and actions handed over
// by later `quarlo` processes. It owns the settings store and the saved styles, the wallpaper
// list, the session's key grabber and permission probe, the shortcut availability, the sound
// manager, the taskbar visibility, the toast manager, the shortcut manager, the capture tool, the
// editor controller and the settings window while that exists, and hands each to what needs it.
#include "app/CaptureEffects.h"
#include "app/CapturePipeline.h"
#include "app/CommandLine.h"
#include "app/PermissionMonitor.h"
#include "editor/ScreenshotEditorWindow.h"
#include "feedback/SoundManager.h"
#include "platform/ClipboardImage.h"
#include "platform/KeyGrabber.h"
#include "platform/PermissionModel.h"
#include "platform/PermissionProbe.h"
#include "platform/TaskbarVisibility.h"
#include "settings/SavedStylesStore.h"
#include "settings/SettingsStore.h"
#include "shortcuts/HotkeyAvailability.h"
#include "shortcuts/HotkeyManager.h"
#include "wallpapers/WallpaperCache.h"

#include <QElapsedTimer>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>

namespace quarlo {

class CaptureTool;
class CountdownWindow;
class DesktopNotifier;
class SettingsWindow;
class ToastManager;
class TrayIcon;

class AppDelegate : public QObject, private CaptureEffects {
    Q_OBJECT
public:
    // `tool` defaults to the capture backend of this session, `clipboard` to the desktop's
    // clipboard; the settings and the saved styles live in `settingsDirectory`.
    explicit AppDelegate(std::unique_ptr<CaptureTool> tool = {},
                         std::unique_ptr<ClipboardImage> clipboard = {},
                         const QString &settingsDirectory = SettingsStore::defaultDirectory(),
                         QObject *parent = nullptr);
    ~AppDelegate() override;

    void launch();

    void screenshotCapture();
    void tabCapture();
    void screenCapture();
    void openSettings();
    void quitApp();
    void dockIconChanged();
    void hotkeyChanged();
    void accessibilityPermissionsGranted();
    void applicationActivated();

    // An action from the command line of this or a later process; runs from the event loop.
    // "activate" (a later plain start) opens Preferences when no tray shows the icon.
    void perform(InstanceAction action);
    // A capture action after `delaySeconds` (instead of the delay of the preferences).
    void performCapture(InstanceAction action, int delaySeconds);
    // Opens the editor on a picture as if it were a capture.
    void editPicture(const QImage &image);
    // Puts a picture on the clipboard (a scripted capture's --clipboard); false when refused.
    bool copyPicture(const QImage &image);

    SettingsStore &settings() { return m_settings; }
    SavedStylesStore &savedStyles() { return m_savedStyles; }
    QMenu &menu() { return m_menu; }
    ToastManager &toastManager() { return *m_toastManager; }
    ScreenshotEditorWindow &editor() { return m_editor; }
    const CaptureTool &captureTool() const { return *m_captureTool; }
    SettingsWindow *settingsWindow() const;

private:
    void setupStatusItem();
    void setupHotkeys();
    void registerObservers();

    // CaptureEffects
    void playSound(CaptureSound sound, float volume) override;
    void showToast(const QString &message, const QString &iconName) override;
    void showInteractiveToast(const QString &message, const QString &iconName, const QImage &image) override;
    void showCountdown(int secondsLeft) override;
    void hideCountdown() override;
    void buildDelayMenu(QMenu *menu);
    bool clearOwnSurfaces() override;

    // First: everything below reads them.
    SettingsStore m_settings;
    SavedStylesStore m_savedStyles;
    // The wallpapers found on this machine, scanned once per run for every editor.
    WallpaperCache m_wallpapers;
    // The session's grabber (createKeyGrabber) and the probe that asks it whether keys arrive.
    std::unique_ptr<KeyGrabber> m_keyGrabber;
    std::unique_ptr<PermissionProbe> m_permissionProbe;
    // Written by the shortcut manager, shown by the settings window.
    HotkeyAvailability m_hotkeyAvailability;
    SoundManager m_sounds;
    TaskbarVisibility m_taskbar;
    QMenu m_menu;
    std::unique_ptr<CountdownWindow> m_countdown;
    // Escape, held while the countdown shows, where grabs take hold at once.
    std::optional<KeyGrabber::Token> m_countdownEscape;
    // Since the tray menu last closed (a capture chosen there starts right after).
    QElapsedTimer m_sinceMenuClosed;
    TrayIcon *m_statusItem = nullptr;
    std::unique_ptr<DesktopNotifier> m_notifier;
    std::unique_ptr<ToastManager> m_toastManager;
    QPointer<SettingsWindow> m_settingsWindow;
    HotkeyManager m_hotkeyManager;
    // The one permission watch, observed by the monitor and by the settings window.
    PermissionModel m_permissions;
    PermissionMonitor m_permissionMonitor;
    std::unique_ptr<ClipboardImage> m_clipboard;
    std::unique_ptr<CaptureTool> m_captureTool;
    ScreenshotEditorWindow m_editor;
    CapturePipeline m_pipeline;
};

} // namespace quarlo
