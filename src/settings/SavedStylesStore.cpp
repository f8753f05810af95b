#include "settings/SavedStylesStore.h"

#include "core/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace quarlo {

SavedStylesStore::SavedStylesStore(const QString &directory, QObject *parent)
    : QObject(parent)
    , m_directory(directory) {}

QString SavedStylesStore::filePath() const {
    return m_directory + QStringLiteral("/Styles.json");
}

namespace {
enum class FileState { missing, readable, unreadable };

FileState read(const QString &path, SavedStyles *out) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return FileState::missing;
    // Only a regular file is read: a pipe would wait for a writer, a device never ends.
    if (!info.isFile() || info.size() > savedStylesMaxBytes)
        return FileState::unreadable;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileState::unreadable;
    auto styles = decodeSavedStyles(file.read(savedStylesMaxBytes + 1));
    if (!styles)
        return FileState::unreadable;
    if (out)
        *out = *styles;
    return FileState::readable;
}
} // namespace

SavedStyles SavedStylesStore::load() const {
    SavedStyles styles;
    read(filePath(), &styles);
    return styles;
}

bool SavedStylesStore::save(const SavedStyles &styles) {
    if (!QFileInfo(m_directory).isDir()) {
        if (!QDir().mkpath(m_directory))
            return false;
        ::chmod(QFile::encodeName(m_directory).constData(), 0700);
    }
    const QString path = filePath();
    if (read(path, nullptr) == FileState::unreadable) {
        // A regular file we could not read is kept; anything else (a pipe, a folder) AtomicFile
        // refuses to replace anyway.
        if (!QFileInfo(path).isFile())
            return false;
        const QString aside = path + QStringLiteral(".unreadable");
        QFile::remove(aside);
        if (!QFile::rename(path, aside))
            return false;
    }
    if (!AtomicFile::write(path, encodeSavedStyles(styles)))
        return false;
    Q_EMIT savedStylesChanged();
    return true;
}

} // namespace quarlo
