#pragma once
// Small helpers shared by the test programs: a private temporary folder per test and an
// event-loop pump with a deadline.
#include <QString>
#include <QTemporaryDir>
#include <functional>

namespace test {

// A fresh folder that is removed when the object goes away.
class ScratchDir {
public:
    ScratchDir();
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

// Processes events until `done` returns true or `timeoutMs` passes; returns `done()`.
bool waitUntil(const std::function<bool()> &done, int timeoutMs = 5000);

QByteArray readAll(const QString &path);
void writeAll(const QString &path, const QByteArray &bytes);

} // namespace test
