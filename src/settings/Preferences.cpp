#include "settings/Preferences.h"

#include "core/AtomicFile.h"
#include "core/NotificationCenter.h"
#include "core/Notifications.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

#include <sys/stat.h>

QByteArray encodePreferences(const Preferences &p) {
    QJsonObject object{{QStringLiteral("copyCapturesWithStyle"), p.copyCapturesWithStyle},
                       {QStringLiteral("saveCapturesToScreenshots"), p.saveCapturesToScreenshots},
                       {QStringLiteral("captureDelay"), p.captureDelay}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<Preferences> decodePreferences(const QByteArray &bytes) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject o = document.object();
    const QJsonValue withStyle = o.value(QStringLiteral("copyCapturesWithStyle"));
    const QJsonValue save = o.value(QStringLiteral("saveCapturesToScreenshots"));
    const QJsonValue delay = o.value(QStringLiteral("captureDelay"));
    if (!withStyle.isBool() || !save.isBool() || !delay.isDouble())
        return std::nullopt;
    // Compared as a number: a huge value must not reach an int conversion.
    const double seconds = delay.toDouble();
    const auto allowed = std::find_if(captureDelays.begin(), captureDelays.end(),
                                      [seconds](int choice) { return double(choice) == seconds; });
    if (allowed == captureDelays.end())
        return std::nullopt;
    return Preferences{withStyle.toBool(), save.toBool(), *allowed};
}

namespace {
QString preferencesPath() {
    return SettingsStore::shared().filePath(QStringLiteral("Preferences"));
}
} // namespace

Preferences loadPreferences() {
    const QString path = preferencesPath();
    // Only a regular file: a pipe would wait for a writer, a device never ends.
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > (1 << 20))
        return {};
    return decodePreferences(file.readAll()).value_or(Preferences{});
}

bool savePreferences(const Preferences &preferences) {
    const QString dir = SettingsStore::shared().directory();
    if (!QFileInfo(dir).isDir()) {
        if (!QDir().mkpath(dir))
            return false;
        ::chmod(QFile::encodeName(dir).constData(), 0700);
    }
    if (!AtomicFile::write(preferencesPath(), encodePreferences(preferences)))
        return false;
    NotificationCenter::shared().post(Notifications::PreferencesChanged);
    return true;
}
