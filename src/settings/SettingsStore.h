#pragma once
// The per-user settings folder, $XDG_CONFIG_HOME/quarlo (~/.config/quarlo when the variable is
// unset or relative), and the two records kept there: Settings.json (the settings record) and
// Preferences.json. The application owns one store and hands it to whoever reads or changes a
// record; tests make their own on a scratch folder.
//
// Guarantees:
// - The store holds both records: settings() and preferences() read no file. Reading never
//   fails: nothing stored, or anything that does not decode, gives the complete default record
//   and leaves the file untouched.
// - save and savePreferences replace the file atomically (the previous document survives a crash
//   or a full disk), create the folder 0700 and the file 0600. A failed save keeps the held
//   record, emits saveFailed and answers false, so a window can say that its values were not
//   stored.
// - After a successful save the saved record is the held one, and the signals follow, each once:
//   settingsChanged (every save of Settings.json), then hotkeyConfigurationChanged when either
//   shortcut differs from the record held before, then dockIconChanged when showDockIcon does;
//   preferencesChanged for every save of Preferences.json.
// - A file changed by someone else (a hand edit, another program) is seen through a watch on the
//   folder: shortly after, the store reads it again and emits the same signals for what differs
//   from the held record (nothing when nothing differs, so its own saves do not echo).
//
//   SettingsStore store;                                  // the default folder
//   connect(&store, &SettingsStore::dockIconChanged, ...);
//   Settings next = store.settings(); next.showDockIcon = false; store.save(next);
#include "settings/Preferences.h"
#include "settings/Settings.h"

#include <QObject>
#include <QString>

class QFileSystemWatcher;
class QTimer;

namespace quarlo {

class SettingsStore : public QObject {
    Q_OBJECT
public:
    explicit SettingsStore(const QString &directory = defaultDirectory(), QObject *parent = nullptr);
    ~SettingsStore() override;

    QString directory() const { return m_directory; }
    QString filePath(const QString &key = QStringLiteral("Settings")) const;

    const Settings &settings() const { return m_settings; }
    bool save(const Settings &settings);

    const Preferences &preferences() const { return m_preferences; }
    bool savePreferences(const Preferences &preferences);

    // Reads both files now (what the watch does shortly after a change), with the signals for
    // what differs.
    void reload();

    static QString defaultDirectory();
    // How long the watch waits after the last change of a file before reading it.
    static constexpr int reloadDelayMs = 100;

Q_SIGNALS:
    void settingsChanged();
    void hotkeyConfigurationChanged();
    // showDockIcon changed: the taskbar visibility of the windows follows it.
    void dockIconChanged();
    void preferencesChanged();
    // A save did not store anything; `path` is the file it was for.
    void saveFailed(const QString &path);

private:
    bool makeDirectory() const;
    void adopt(const Settings &settings);
    void watch();

    QString m_directory;
    Settings m_settings;
    Preferences m_preferences;
    QFileSystemWatcher *m_watcher = nullptr;
    QTimer *m_reload = nullptr;
};

} // namespace quarlo
