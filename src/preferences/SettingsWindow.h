#pragma once
// The "Preferences" window: a sidebar ("Settings", "About") and the settings form. Built afresh
// from the store's record each time it is created; every change is saved at once. Closing it ends
// any running shortcut recording and emits closed(); the owner decides when to delete it. Ctrl+W,
// Ctrl+Q and Escape close it.
#include <QWidget>

namespace quarlo {

class AppSettingsView;
class HotkeyManager;
class PermissionModel;
class SettingsStore;
class HotkeyAvailability;
class SoundManager;

class SettingsWindow : public QWidget {
    Q_OBJECT
public:
    // The application's settings store, permission model, shortcut availability, shortcut
    // manager (which the shortcut boxes suspend while they record) and sound manager; they
    // outlive the window.
    SettingsWindow(SettingsStore &store, PermissionModel &model, HotkeyAvailability &shortcuts,
                   HotkeyManager &hotkeys, SoundManager &sounds, QWidget *parent = nullptr);

    AppSettingsView *content() const { return m_content; }

Q_SIGNALS:
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    AppSettingsView *m_content = nullptr;
};

} // namespace quarlo
