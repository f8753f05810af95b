#include "editor/ImageExport.h"

#include "core/AtomicFile.h"
#include "render/ImageFileEncoding.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace quarlo {

namespace ImageExport {

QString saveFilters() {
    return QStringLiteral("PNG (*.png);;JPEG (*.jpg *.jpeg);;WebP (*.webp)");
}

QString formatForPath(const QString &path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return QStringLiteral("jpeg");
    if (suffix == QLatin1String("webp"))
        return QStringLiteral("webp");
    return QStringLiteral("png");
}

QString pathWithSuffix(const QString &path, const QString &selectedFilter) {
    if (path.isEmpty())
        return path;
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const char *known : {"png", "jpg", "jpeg", "webp"}) {
        if (suffix == QLatin1String(known))
            return path;
    }
    if (selectedFilter.startsWith(QLatin1String("JPEG")))
        return path + QStringLiteral(".jpg");
    if (selectedFilter.startsWith(QLatin1String("WebP")))
        return path + QStringLiteral(".webp");
    return path + QStringLiteral(".png");
}

bool writeImageFile(const QImage &image, const QString &path) {
    if (image.isNull() || path.isEmpty())
        return false;
    const QString format = formatForPath(path);
    const QFileDevice::Permissions permissions =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const QByteArray bytes = encodeImageFile(image, format.toLatin1());
    return !bytes.isEmpty() && AtomicFile::write(path, bytes, permissions);
}

QString writeTemporaryPng(const QImage &image, const QString &baseName) {
    // One private folder per run; the image application may read the file long after we return.
    static QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("quarlo-share-XXXXXX")));
    if (!folder.isValid())
        return {};
    // The application shows the file's name: the capture's own, numbered only on a clash.
    const QString base =
        baseName.isEmpty() ? QStringLiteral("Screenshot") : QString(baseName).replace(u'/', u'-');
    QString path = folder.filePath(base + QStringLiteral(".png"));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = folder.filePath(QStringLiteral("%1 (%2).png").arg(base).arg(n));
    return writeImageFile(image, path) ? path : QString();
}

} // namespace ImageExport

} // namespace quarlo
