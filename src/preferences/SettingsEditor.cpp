#include "preferences/SettingsEditor.h"

#include "core/NotificationCenter.h"
#include "core/Notifications.h"
#include "settings/SettingsStore.h"

SettingsEditor::SettingsEditor(QObject *parent)
    : QObject(parent)
    , m_settings(loadSettings()) {}

void SettingsEditor::apply(const Settings &next) {
    if (next == m_settings)
        return;
    m_settings = next;
    const bool saved = saveSettings(m_settings);
    if (!saved) {
        // The window shows what is stored, not a value that was not kept.
        m_settings = loadSettings();
    }
    NotificationCenter::shared().post(Notifications::HotkeyConfigurationChanged);
    NotificationCenter::shared().post(Notifications::DockIconChanged);
    if (saved != m_lastSaveSucceeded) {
        m_lastSaveSucceeded = saved;
        Q_EMIT saveStateChanged(saved);
    }
    Q_EMIT changed();
}
