// Desktop entries and mimeapps.list on any bytes: the input is split at its first NUL into an
// entry and an association list, both read through the real lookup, and every application found
// has its Exec line expanded. Never a crash, never an application without a name or Exec.
#include "FuzzFile.h"
#include "platform/DesktopApplications.h"

#include <QDir>
#include <QFileInfo>
#include <cstdlib>

using namespace quarlo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype cut = bytes.indexOf('\0');
    const QByteArray entry = cut < 0 ? bytes : bytes.left(cut);
    const QByteArray associations = cut < 0 ? QByteArray() : bytes.mid(cut + 1);
    // The process's fuzz folder, with the two XDG folders made once inside it.
    static const QString root = [] {
        const QString folder = QFileInfo(fuzzFile(nullptr, 0, QStringLiteral("probe"))).absolutePath();
        QDir().mkpath(folder + QStringLiteral("/data/applications"));
        QDir().mkpath(folder + QStringLiteral("/config"));
        return folder;
    }();
    fuzzFile(reinterpret_cast<const uint8_t *>(entry.constData()), size_t(entry.size()),
             QStringLiteral("data/applications/app.desktop"));
    fuzzFile(reinterpret_cast<const uint8_t *>(associations.constData()), size_t(associations.size()),
             QStringLiteral("config/mimeapps.list"));
    DesktopApplicationDirs dirs;
    dirs.dataDirs = {QDir(root).filePath(QStringLiteral("data"))};
    dirs.configDirs = {QDir(root).filePath(QStringLiteral("config"))};
    dirs.desktops = {QStringLiteral("gnome")};
    dirs.language = QStringLiteral("de_DE");
    for (const char *type : {"image/png", "text/plain"}) {
        for (const DesktopApplication &app :
             DesktopApplications::forMimeType(QString::fromLatin1(type), dirs)) {
            if (app.name.isEmpty() || app.exec.isEmpty())
                std::abort();
            DesktopApplications::commandFor(app, QStringLiteral("/tmp/a b.png"));
        }
    }
    return 0;
}
