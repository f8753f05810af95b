#include "settings/SettingsStore.h"

#include "core/AtomicFile.h"
#include "settings/SettingsCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

#include <sys/stat.h>

namespace quarlo {

namespace {
// Only a regular file is read: opening a pipe waits for a writer, a device never ends. The
// documents are a few hundred bytes; anything huge is not ours and is not read whole.
QByteArray readSmallFile(const QString &path, bool *ok) {
    *ok = false;
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    constexpr qint64 maxBytes = 1 << 20;
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxBytes)
        return {};
    *ok = true;
    return file.readAll();
}

Settings readSettings(const QString &path) {
    bool ok = false;
    const QByteArray bytes = readSmallFile(path, &ok);
    return ok ? decodeSettings(bytes).value_or(Settings{}) : Settings{};
}

Preferences readPreferences(const QString &path) {
    bool ok = false;
    const QByteArray bytes = readSmallFile(path, &ok);
    return ok ? decodePreferences(bytes).value_or(Preferences{}) : Preferences{};
}
} // namespace

SettingsStore::SettingsStore(const QString &directory, QObject *parent)
    : QObject(parent)
    , m_directory(directory)
    , m_settings(readSettings(filePath()))
    , m_preferences(readPreferences(filePath(QStringLiteral("Preferences"))))
    , m_watcher(new QFileSystemWatcher(this))
    , m_reload(new QTimer(this)) {
    // An editor may write a file in several steps: it is read once the changes have settled.
    m_reload->setSingleShot(true);
    m_reload->setInterval(reloadDelayMs);
    connect(m_reload, &QTimer::timeout, this, &SettingsStore::reload);
    const auto changed = [this] {
        watch();
        m_reload->start();
    };
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, changed);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, changed);
    watch();
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::defaultDirectory() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/quarlo");
}

QString SettingsStore::filePath(const QString &key) const {
    return m_directory + QLatin1Char('/') + key + QStringLiteral(".json");
}

void SettingsStore::watch() {
    // A replaced file is a new inode, so the file watches are renewed on every change; the folder
    // (or, before it exists, its parent) sees files come and go.
    if (!m_watcher->files().isEmpty())
        m_watcher->removePaths(m_watcher->files());
    QStringList paths;
    const QString parent = QFileInfo(m_directory).absolutePath();
    const bool exists = QFileInfo(m_directory).isDir();
    if (exists && !m_watcher->directories().contains(m_directory))
        paths << m_directory;
    if (!exists && QFileInfo(parent).isDir() && !m_watcher->directories().contains(parent))
        paths << parent;
    if (exists && m_watcher->directories().contains(parent))
        m_watcher->removePath(parent);
    for (const QString &file : {filePath(), filePath(QStringLiteral("Preferences"))}) {
        if (QFileInfo(file).isFile())
            paths << file;
    }
    if (!paths.isEmpty())
        m_watcher->addPaths(paths);
}

void SettingsStore::reload() {
    adopt(readSettings(filePath()));
    const Preferences preferences = readPreferences(filePath(QStringLiteral("Preferences")));
    if (preferences != m_preferences) {
        m_preferences = preferences;
        Q_EMIT preferencesChanged();
    }
}

void SettingsStore::adopt(const Settings &settings) {
    if (settings == m_settings)
        return;
    const Settings before = m_settings;
    m_settings = settings;
    Q_EMIT settingsChanged();
    if (settings.hotkey != before.hotkey || settings.tabCaptureHotkey != before.tabCaptureHotkey)
        Q_EMIT hotkeyConfigurationChanged();
    if (settings.showDockIcon != before.showDockIcon)
        Q_EMIT dockIconChanged();
}

bool SettingsStore::makeDirectory() const {
    if (QFileInfo(m_directory).isDir())
        return true;
    if (!QDir().mkpath(m_directory))
        return false;
    ::chmod(QFile::encodeName(m_directory).constData(), 0700);
    return true;
}

bool SettingsStore::save(const Settings &settings) {
    const QByteArray bytes = encodeSettings(settings);
    if (bytes.isEmpty() || !makeDirectory() || !AtomicFile::write(filePath(), bytes)) {
        Q_EMIT saveFailed(filePath());
        return false;
    }
    watch();
    if (settings == m_settings) {
        // Stored again as it was: still a save.
        Q_EMIT settingsChanged();
        return true;
    }
    adopt(settings);
    return true;
}

bool SettingsStore::savePreferences(const Preferences &preferences) {
    const QString path = filePath(QStringLiteral("Preferences"));
    if (!makeDirectory() || !AtomicFile::write(path, encodePreferences(preferences))) {
        Q_EMIT saveFailed(path);
        return false;
    }
    watch();
    m_preferences = preferences;
    Q_EMIT preferencesChanged();
    return true;
}

} // namespace quarlo
