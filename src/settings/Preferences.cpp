#include "settings/Preferences.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace quarlo {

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

} // namespace quarlo
