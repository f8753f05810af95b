#include "feedback/SoundSelection.h"

#include "core/DataPaths.h"
#include <QFileInfo>
#include <cmath>

namespace quarlo {

namespace SoundSelection {

QStringList fileCandidates(CaptureSound sound) {
    return DataPaths::candidates(QStringLiteral("sounds/") + rawValue(sound) + QStringLiteral(".oga"));
}

QStringList existingFiles(const QStringList &candidates) {
    QStringList files;
    for (const QString &path : candidates) {
        if (QFileInfo(path).isFile())
            files << path;
    }
    return files;
}

QString themeEventId(CaptureSound sound) {
    return rawValue(sound);
}

std::optional<double> decibelsForVolume(float volume) {
    if (!(volume > 0.0f))
        return std::nullopt;
    return 20.0 * std::log10(std::min(double(volume), 1.0));
}

} // namespace SoundSelection

} // namespace quarlo
