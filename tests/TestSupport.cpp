#include "TestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

using namespace quarlo;

namespace test {

ScratchDir::ScratchDir() = default;

bool waitUntil(const std::function<bool()> &done, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return done();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

QByteArray readAll(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void writeAll(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

void logStoreSignals(SettingsStore &store, QObject &context, const std::function<void(const char *)> &log) {
    const auto named = [log](const char *name) { return [log, name] { log(name); }; };
    QObject::connect(&store, &SettingsStore::settingsChanged, &context, named("settingsChanged"));
    QObject::connect(&store, &SettingsStore::hotkeyConfigurationChanged, &context,
                     named("hotkeyConfigurationChanged"));
    QObject::connect(&store, &SettingsStore::dockIconChanged, &context, named("dockIconChanged"));
    QObject::connect(&store, &SettingsStore::preferencesChanged, &context, named("preferencesChanged"));
    QObject::connect(&store, &SettingsStore::saveFailed, &context, named("saveFailed"));
}

} // namespace test
