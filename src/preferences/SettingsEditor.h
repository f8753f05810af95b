#pragma once
// The settings window's working copy of the stored record. A change that alters the copy is
// saved and broadcast at once, always in this order: saveSettings (which posts "SettingsChanged"
// when the save succeeds), then "HotkeyConfigurationChanged", then "DockIconChanged". Setting a
// field to the value it holds changes nothing and posts nothing. When the save fails (a read-only
// or immutable Settings.json, a full disk) the copy goes back to the stored values, so the window
// never shows a value that was not kept, and lastSaveSucceeded() turns false until a save works;
// the two notifications are posted all the same and their observers reload the stored values.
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

    bool lastSaveSucceeded() const { return m_lastSaveSucceeded; }

Q_SIGNALS:
    // lastSaveSucceeded() changed.
    void saveStateChanged(bool saved);
    // After the save and the notifications of one change.
    void changed();

private:
    Settings m_settings;
    bool m_lastSaveSucceeded = true;
};
