#pragma once
// The settings form: the store's record and, in this order, the permissions section (only
// while the probe reports no global key delivery), the area and window shortcut sections, the
// two "general" switches and the sound section. Above them a line appears while changes cannot be
// saved, naming the file. The probe is asked again after every change, so
// the permissions section goes once delivery works.
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace quarlo {

class HotkeyManager;
class PermissionModel;
class PermissionsSectionView;
class SettingsEditor;
class SettingsStore;
class HotkeyAvailability;
class SoundManager;

class SettingsContentView : public QWidget {
    Q_OBJECT
public:
    // The application's objects (see SettingsWindow); they outlive the form.
    SettingsContentView(SettingsStore &store, PermissionModel &model, HotkeyAvailability &shortcuts,
                        HotkeyManager &hotkeys, SoundManager &sounds, QWidget *parent = nullptr);

    SettingsEditor &editor() const { return *m_editor; }
    PermissionsSectionView *permissionsSection() const { return m_permissions; }
    // The line at the top saying that a change could not be saved (hidden while saves work).
    QLabel *saveFailedLabel() const { return m_saveFailed; }

private:
    void updatePermissionsSection();

    PermissionModel &m_model;
    SettingsEditor *m_editor = nullptr;
    QVBoxLayout *m_form = nullptr;
    PermissionsSectionView *m_permissions = nullptr;
    QLabel *m_saveFailed = nullptr;
};

} // namespace quarlo
