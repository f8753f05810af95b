#pragma once
// Replaces a file in one step: the bytes go to a temporary file in the same folder, are flushed,
// and are renamed over the target. A failure at any point leaves the previous file as it was and
// no temporary file behind.
#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <functional>

namespace AtomicFile {
// Writes `bytes` to `path`; the new file gets `permissions`. Returns false on any failure.
bool write(const QString &path, const QByteArray &bytes,
           QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner);
// Same, with the content produced by `writer` into the open temporary device (for encoders that
// stream, such as QImageWriter). `writer` returns false to abandon the write.
bool write(const QString &path, const std::function<bool(QIODevice &)> &writer,
           QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner);
} // namespace AtomicFile
