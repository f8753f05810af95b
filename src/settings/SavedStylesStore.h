#pragma once
// Where the saved styles live: Styles.json beside Settings.json ($XDG_CONFIG_HOME/quarlo).
//
// load never fails: no file, or one that is not a styles document, gives no styles. save replaces
// the file atomically (folder 0700, file 0600) and emits savedStylesChanged. A file that did not
// read as a styles document is not overwritten blindly: the first save moves it aside to
// Styles.json.unreadable, so whatever the user had there can still be recovered.
//
// The application owns one store (in the settings folder) and hands it to the editor and the
// capture pipeline; every open styles list follows its signal.
#include "style/SavedStyles.h"
#include <QObject>
#include <QString>

namespace quarlo {

class SavedStylesStore : public QObject {
    Q_OBJECT
public:
    explicit SavedStylesStore(const QString &directory, QObject *parent = nullptr);

    QString filePath() const;
    SavedStyles load() const;
    bool save(const SavedStyles &styles);

Q_SIGNALS:
    // After every successful save.
    void savedStylesChanged();

private:
    QString m_directory;
};

} // namespace quarlo
