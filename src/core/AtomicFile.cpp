#include "core/AtomicFile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace AtomicFile {

bool write(const QString &path, const std::function<bool(QIODevice &)> &writer,
           QFileDevice::Permissions permissions) {
    // The rename would put a plain file in place of a pipe or device (or, through a link, of the
    // link's target); such a target is not ours to replace.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return false;
    QSaveFile file(path);
    // Never fall back to writing the target in place: that is the half-written file we avoid.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!file.setPermissions(permissions) || !writer(file) || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool write(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions) {
    return write(
        path, [&bytes](QIODevice &device) { return device.write(bytes) == bytes.size(); }, permissions);
}

} // namespace AtomicFile
