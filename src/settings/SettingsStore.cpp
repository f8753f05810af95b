#include "settings/SettingsStore.h"

#include "core/AtomicFile.h"
#include "core/NotificationCenter.h"
#include "core/Notifications.h"
#include "settings/SettingsCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

SettingsStore &SettingsStore::shared() {
    static SettingsStore store;
    return store;
}

QString SettingsStore::defaultDirectory() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/quarlo");
}

QString SettingsStore::directory() const {
    return m_directory.isEmpty() ? defaultDirectory() : m_directory;
}

void SettingsStore::setDirectory(const QString &directory) {
    m_directory = directory;
}

QString SettingsStore::filePath(const QString &key) const {
    return directory() + QLatin1Char('/') + key + QStringLiteral(".json");
}

Settings SettingsStore::load() const {
    // Only a regular file is read: opening a pipe waits for a writer, a device never ends.
    if (!QFileInfo(filePath()).isFile())
        return {};
    QFile file(filePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The document is a few hundred bytes; anything huge is not ours and is not read whole.
    constexpr qint64 maxBytes = 1 << 20;
    if (file.size() > maxBytes)
        return {};
    return decodeSettings(file.readAll()).value_or(Settings{});
}

bool SettingsStore::save(const Settings &settings) const {
    const QByteArray bytes = encodeSettings(settings);
    if (bytes.isEmpty())
        return false;
    const QString dir = directory();
    if (!QFileInfo(dir).isDir()) {
        if (!QDir().mkpath(dir))
            return false;
        ::chmod(QFile::encodeName(dir).constData(), 0700);
    }
    if (!AtomicFile::write(filePath(), bytes))
        return false;
    NotificationCenter::shared().post(Notifications::SettingsChanged);
    return true;
}

Settings loadSettings() {
    return SettingsStore::shared().load();
}

bool saveSettings(const Settings &settings) {
    return SettingsStore::shared().save(settings);
}
