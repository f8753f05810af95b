#include "editor/PicturesFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString picturesFolder() {
    // The location is named even when the folder was never created.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir())
        return pictures;
    return QDir::homePath();
}
