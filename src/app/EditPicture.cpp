#include "app/EditPicture.h"

#include "wallpapers/BackgroundImageLoader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace quarlo {

namespace {
const QString copyPrefix = QStringLiteral("quarlo-edit-");
} // namespace

std::optional<QImage> EditPicture::read(const QString &path) {
    // Only a regular file: a pipe under a picture name would wait for a writer forever.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    std::optional<QImage> image = loadImageFile(path);
    if (!image || image->isNull())
        return std::nullopt;
    return image;
}

QString EditPicture::copyInput(std::FILE *input, const QString &directory, QString *error) {
    QTemporaryFile file(QDir(directory).filePath(copyPrefix + QStringLiteral("XXXXXX")));
    file.setAutoRemove(true);
    if (!input || !file.open()) {
        if (error)
            *error = QStringLiteral("cannot make a private copy of standard input in %1").arg(directory);
        return {};
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    char buffer[1 << 16];
    qint64 total = 0;
    for (;;) {
        const size_t got = std::fread(buffer, 1, sizeof buffer, input);
        if (got == 0)
            break;
        total += qint64(got);
        if (total > maxInputBytes) {
            if (error)
                *error = QStringLiteral("standard input holds more than %1 MiB").arg(maxInputBytes >> 20);
            return {};
        }
        if (file.write(buffer, qint64(got)) != qint64(got)) {
            if (error)
                *error = QStringLiteral("cannot copy standard input: %1").arg(file.errorString());
            return {};
        }
    }
    if (std::ferror(input) || total == 0) {
        if (error)
            *error = total == 0 ? QStringLiteral("standard input is empty")
                                : QStringLiteral("cannot read standard input");
        return {};
    }
    if (!file.flush()) {
        if (error)
            *error = QStringLiteral("cannot copy standard input: %1").arg(file.errorString());
        return {};
    }
    file.setAutoRemove(false);
    return file.fileName();
}

bool EditPicture::isInputCopy(const QString &path, const QString &directory) {
    const QFileInfo info(path);
    return info.fileName().startsWith(copyPrefix) && !info.isSymLink() &&
           QDir(info.absolutePath()).canonicalPath() == QDir(directory).canonicalPath();
}

} // namespace quarlo
