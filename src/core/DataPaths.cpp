#include "core/DataPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace quarlo {

namespace DataPaths {

namespace {
QString programFolder() {
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Before the application object exists Qt cannot tell; the kernel can.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
}
} // namespace

QStringList candidates(const QString &relative) {
    const QString folder = programFolder();
    if (folder.isEmpty())
        return {};
    return {QDir::cleanPath(QDir(folder).filePath(QStringLiteral(QUARLO_INSTALL_DATA_REL "/") + relative))};
}

QString find(const QString &relative) {
    for (const QString &path : candidates(relative)) {
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

} // namespace DataPaths

} // namespace quarlo
