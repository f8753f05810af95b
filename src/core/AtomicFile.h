#pragma once
// Replaces a file in one step: the bytes go to a temporary file in the target's folder, are
// flushed to disk, and are renamed over the target. Guarantees:
// - A failure at any point leaves the previous file as it was and no temporary file behind.
// - A process killed mid-write leaves nothing either where the file system offers unnamed
//   temporary files (O_TMPFILE); elsewhere the named temporary it left is removed by the next
//   write of the same file, once its writer is gone.
// - A symbolic link at the path stays a link: its final target is replaced in the target's own
//   folder and keeps its owner and mode. A link that leads nowhere, or to anything but a regular
//   file, is refused, as is any non-regular file at the path.
#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <functional>

namespace quarlo {

namespace AtomicFile {
// Writes `bytes` to `path`; a new file (or one replacing a plain file) gets `permissions`.
// Returns false on any failure.
bool write(const QString &path, const QByteArray &bytes,
           QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner);
// Same, with the content produced by `writer` into the open temporary device (for encoders that
// stream, such as QImageWriter). `writer` returns false to abandon the write.
bool write(const QString &path, const std::function<bool(QIODevice &)> &writer,
           QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner);

// The prefix of the named temporaries of `fileName` ("Settings.json" -> ".Settings.json.tmp-");
// the writer's process id and a random part follow it.
QString temporaryPrefix(const QString &fileName);
} // namespace AtomicFile

} // namespace quarlo
