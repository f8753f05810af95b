#pragma once
// The settings window's working copy of the stored record. A change that alters the copy is
// saved and broadcast at once, always in this order: saveSettings (which posts "SettingsChanged"
// when the save succeeds), then "HotkeyConfigurationChanged", then "DockIconChanged". Setting a
// field to the value it holds changes nothing and posts nothing. A failed save is silent; the
// two notifications are posted all the same and their observers reload the stored values.
#include "settings/Settings.h"
#include <QObject>

class SettingsEditor : public QObject {
    Q_OBJECT
public:
    // Starts from loadSettings().
    explicit SettingsEditor(QObject *parent = nullptr);

    const Settings &settings() const { return m_settings; }

    template<typename T> void set(T Settings::*field, const T &value) {
        if (m_settings.*field == value)
            return;
        Settings next = m_settings;
        next.*field = value;
        apply(next);
    }
    void apply(const Settings &next);

Q_SIGNALS:
    // After the save and the notifications of one change.
    void changed();

private:
    Settings m_settings;
};
