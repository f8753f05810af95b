#pragma once
// The per-user settings store: the folder $XDG_CONFIG_HOME/quarlo (~/.config/quarlo when the
// variable is unset or relative), one file per key; the key "Settings" is Settings.json.
//
// loadSettings never fails: nothing stored, or anything that does not decode, gives the complete
// default record and leaves the file untouched. saveSettings replaces the file atomically (the
// previous document survives a crash or a full disk), creates the folder 0700 and the file 0600,
// and posts "SettingsChanged" once per successful save. A failed save posts nothing and answers
// false, so a window can say that its values were not stored.
//
// Tests point the store elsewhere with SettingsStore::shared().setDirectory(path).
#include "settings/Settings.h"
#include <QString>

class SettingsStore {
public:
    static SettingsStore &shared();

    // The folder of the store (resolved from the environment until set explicitly).
    QString directory() const;
    void setDirectory(const QString &directory);
    QString filePath(const QString &key = QStringLiteral("Settings")) const;

    Settings load() const;
    bool save(const Settings &settings) const;

    static QString defaultDirectory();

private:
    QString m_directory;
};

Settings loadSettings();
bool saveSettings(const Settings &settings);
