#include "core/DataPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace DataPaths {

QStringList candidates(const QString &relative) {
    QStringList list;
    if (QCoreApplication::instance()) {
        const QDir binDir(QCoreApplication::applicationDirPath());
        list << QDir::cleanPath(binDir.filePath(QStringLiteral(QUARLO_INSTALL_DATA_REL "/") + relative));
    }
    list << QDir::cleanPath(QStringLiteral(QUARLO_SOURCE_RESOURCES "/") + relative);
    return list;
}

QString find(const QString &relative) {
    for (const QString &path : candidates(relative)) {
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

} // namespace DataPaths
