#pragma once
// Where the saved styles live: Styles.json beside Settings.json ($XDG_CONFIG_HOME/quarlo).
//
// load never fails: no file, or one that is not a styles document, gives no styles. save replaces
// the file atomically (folder 0700, file 0600) and posts "SavedStylesChanged". A file that did not
// read as a styles document is not overwritten blindly: the first save moves it aside to
// Styles.json.unreadable, so whatever the user had there can still be recovered.
#include "style/SavedStyles.h"
#include <QString>

class SavedStylesStore {
public:
    // The store in the settings folder (SettingsStore::shared().directory()).
    SavedStylesStore();
    explicit SavedStylesStore(const QString &directory);

    QString filePath() const;
    SavedStyles load() const;
    bool save(const SavedStyles &styles) const;

private:
    QString m_directory;
};
