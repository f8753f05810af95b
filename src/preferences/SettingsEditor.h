#pragma once
// The settings window's way to change the stored record: each change that alters the store's
// record is saved at once (the store then announces settingsChanged, hotkeyConfigurationChanged
// and dockIconChanged for what differs). Setting a field to the value it holds changes nothing
// and saves nothing. When the save fails (a read-only or immutable Settings.json, a full disk)
// the store keeps the stored values, so the window never shows a value that was not kept, and
// lastSaveSucceeded() turns false until a save works. changed() follows every change the form
// asked for (saved or not) and every change of the record from elsewhere (a shortcut recorder, a
// hand edit of the file).
#include "settings/Settings.h"
#include <QObject>

namespace quarlo {

class SettingsStore;

class SettingsEditor : public QObject {
    Q_OBJECT
public:
    // `store` outlives the editor.
    explicit SettingsEditor(SettingsStore &store, QObject *parent = nullptr);

    SettingsStore &store() const { return m_store; }
    const Settings &settings() const;

    template<typename T> void set(T Settings::*field, const T &value) {
        if (settings().*field == value)
            return;
        Settings next = settings();
        next.*field = value;
        apply(next);
    }
    void apply(const Settings &next);

    bool lastSaveSucceeded() const { return m_lastSaveSucceeded; }

Q_SIGNALS:
    // lastSaveSucceeded() changed.
    void saveStateChanged(bool saved);
    // After the save of one change, or a change of the stored record from elsewhere.
    void changed();

private:
    SettingsStore &m_store;
    bool m_applying = false;
    bool m_lastSaveSucceeded = true;
};

} // namespace quarlo
