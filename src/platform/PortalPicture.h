#pragma once
// What Quarlo accepts from a desktop screenshot service. The service answers with a uri; only a
// local, absolute file uri is followed, and only to a regular file (not a link, pipe or device)
// of bounded size, decoded with a bounded allocation. A file the service left in a temporary
// folder is removed once read; anything elsewhere (the person's Pictures folder) stays.
#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>

namespace quarlo {

namespace PortalPicture {

// Larger files are refused unread: a PNG of several 8K screens stays well below this.
constexpr qint64 maxFileBytes = 512LL * 1024 * 1024;

// The local path a uri names, or nothing for a non-file, remote, relative or malformed uri.
std::optional<QString> localPathFromUri(const QString &uri);

// Whether `path` lies directly in one of `temporaryFolders` (compared as cleaned absolute paths).
bool isInTemporaryFolder(const QString &path, const QStringList &temporaryFolders);

// The folders where a screenshot service leaves its files for the caller to take: the system
// temporary folder and the session's runtime folder.
QStringList temporaryFolders();

enum class ReadFailure { None, BadUri, NotARegularFile, TooLarge, Unreadable, NotAPicture };
struct ReadResult {
    QImage picture;
    ReadFailure failure = ReadFailure::None;
};

// Reads the picture a response uri names; removes the file afterwards when it lies in one of
// `temporaryFolders` (also when it could not be decoded).
ReadResult read(const QString &uri, const QStringList &temporaryFolders, qint64 maxBytes = maxFileBytes);

} // namespace PortalPicture

} // namespace quarlo
