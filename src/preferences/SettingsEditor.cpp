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
    saveSettings(m_settings);
    NotificationCenter::shared().post(Notifications::HotkeyConfigurationChanged);
    NotificationCenter::shared().post(Notifications::DockIconChanged);
    Q_EMIT changed();
}
