#include "platform/PortalPicture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quarlo {

namespace PortalPicture {

std::optional<QString> localPathFromUri(const QString &uri) {
    const QUrl url(uri, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("file") || url.hasQuery() || url.hasFragment())
        return std::nullopt;
    if (!url.host().isEmpty() && url.host() != QLatin1String("localhost"))
        return std::nullopt;
    const QString path = url.path(QUrl::FullyDecoded);
    if (!path.startsWith(QLatin1Char('/')) || path.contains(QChar(0)) || path.endsWith(QLatin1Char('/')))
        return std::nullopt;
    return QDir::cleanPath(path);
}

bool isInTemporaryFolder(const QString &path, const QStringList &temporaryFolders) {
    const QString folder = QFileInfo(QDir::cleanPath(path)).path();
    for (const QString &temporary : temporaryFolders) {
        if (!temporary.isEmpty() && QDir::cleanPath(temporary) == folder)
            return true;
    }
    return false;
}

QStringList temporaryFolders() {
    QStringList folders{QDir::tempPath(), QStringLiteral("/tmp")};
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        folders << runtime;
    return folders;
}

namespace {

// Opens without following a link and without blocking on a pipe, then checks what was opened.
ReadFailure readBytes(const QString &path, qint64 maxBytes, QByteArray &bytes) {
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? ReadFailure::Unreadable : ReadFailure::NotARegularFile;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return ReadFailure::NotARegularFile;
    }
    if (status.st_size > maxBytes) {
        ::close(fd);
        return ReadFailure::TooLarge;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return ReadFailure::Unreadable;
    }
    // The file may grow after the check: never read past the bound.
    bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes)
        return ReadFailure::TooLarge;
    return ReadFailure::None;
}

} // namespace

ReadResult read(const QString &uri, const QStringList &temporaryFolders, qint64 maxBytes) {
    const std::optional<QString> path = localPathFromUri(uri);
    if (!path)
        return {{}, ReadFailure::BadUri};
    QByteArray bytes;
    ReadResult result;
    result.failure = readBytes(*path, maxBytes, bytes);
    if (result.failure == ReadFailure::None) {
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);
        reader.setAllocationLimit(1024);
        result.picture = reader.read();
        if (result.picture.isNull())
            result.failure = ReadFailure::NotAPicture;
    }
    // Only a regular file is ever removed; a link or a pipe there is left alone.
    if (result.failure != ReadFailure::NotARegularFile && result.failure != ReadFailure::Unreadable &&
        isInTemporaryFolder(*path, temporaryFolders))
        QFile::remove(*path);
    return result;
}

} // namespace PortalPicture

} // namespace quarlo
