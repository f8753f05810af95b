#pragma once
// The content of the settings window: a sidebar ("Settings", "About"; at least 200 points wide)
// beside a detail area (at least 400 x 600) under its title ("Preferences" or "About"). Each
// selection of "Settings" builds a new form on the store's record.
#include "preferences/SettingsTab.h"
#include <QWidget>

class QLabel;
class QListWidget;
class QSplitter;
class QVBoxLayout;

namespace quarlo {

class HotkeyManager;
class PermissionModel;
class SettingsStore;
class HotkeyAvailability;
class SoundManager;

class AppSettingsView : public QWidget {
    Q_OBJECT
public:
    static constexpr int sidebarMinimumWidth = 200;
    static constexpr QSize detailMinimumSize{400, 600};

    // The application's objects (see SettingsWindow) outlive the view.
    AppSettingsView(SettingsStore &store, PermissionModel &model, HotkeyAvailability &shortcuts,
                    HotkeyManager &hotkeys, SoundManager &sounds, SettingsTab initialTab, bool sidebarVisible,
                    QWidget *parent = nullptr);

    SettingsTab selectedTab() const { return m_selectedTab; }
    void setSelectedTab(SettingsTab tab);

    QListWidget *sidebar() const { return m_sidebar; }
    QWidget *detail() const { return m_content; }
    QString detailTitle() const;

private:
    void showDetail();

    SettingsStore &m_store;
    PermissionModel &m_model;
    HotkeyAvailability &m_shortcuts;
    HotkeyManager &m_hotkeys;
    SoundManager &m_sounds;
    SettingsTab m_selectedTab;
    QListWidget *m_sidebar = nullptr;
    QLabel *m_title = nullptr;
    QVBoxLayout *m_detailLayout = nullptr;
    QWidget *m_content = nullptr;
};

} // namespace quarlo
