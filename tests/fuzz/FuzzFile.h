#pragma once
// The loaders read files by path: each input is written to one file per process in a memory-backed
// folder, under the name that picks the loader's path.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <unistd.h>

inline QString fuzzFile(const uint8_t *data, size_t size, const QString &name) {
    static const QString folder = [] {
        const QString shm = QStringLiteral("/dev/shm");
        const QString base = QDir(shm).exists() ? shm : QDir::tempPath();
        const QString dir = base + QStringLiteral("/quarlo-fuzz-") + QString::number(::getpid());
        QDir().mkpath(dir);
        return dir;
    }();
    const QString path = folder + QLatin1Char('/') + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    return path;
}
