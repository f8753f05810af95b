#include "editor/PicturesFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace quarlo {

QString picturesFolder() {
    // The location is named even when the folder was never created.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir())
        return pictures;
    return QDir::homePath();
}

QString screenshotsFolder() {
    const QString pictures = picturesFolder();
    const QString screenshots = QDir(pictures).filePath(QStringLiteral("Screenshots"));
    if (QFileInfo(screenshots).isDir() || QDir().mkpath(screenshots))
        return screenshots;
    return pictures;
}

QString screenshotBaseName(const QDateTime &when) {
    //% "Screenshot"
    return qtTrId("Screenshot") + u' ' + when.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
}

} // namespace quarlo
