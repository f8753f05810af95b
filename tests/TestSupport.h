#pragma once
// Small helpers shared by the test programs: a private temporary folder per test, an event-loop
// pump with a deadline, and a settings store's signals by name.
#include "settings/SettingsStore.h"

#include <QString>
#include <QTemporaryDir>
#include <functional>

using namespace quarlo;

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

// Calls `log` with the name of each signal `store` emits, in order, while `context` lives.
void logStoreSignals(SettingsStore &store, QObject &context, const std::function<void(const char *)> &log);

} // namespace test
