#include "TestSupport.h"

#include "app/SingleInstance.h"

#include <QFile>
#include <QLocalServer>
#include <QProcess>
#include <QSysInfo>
#include <QtConcurrent/QtConcurrentRun>
#include <gtest/gtest.h>

#include <vector>

namespace {

const QString kKey = QStringLiteral("test_display");

// send() blocks until the running instance answers, and the instance answers from the event
// loop: send from another thread while this one serves.
bool sendWhileServing(const SingleInstance &client, InstanceAction action) {
    QFuture<bool> sent = QtConcurrent::run([&client, action] { return client.send(action, 5000); });
    test::waitUntil([&] { return sent.isFinished(); }, 10000);
    return sent.result();
}

} // namespace

TEST(SingleInstance, TheFirstClaimsTheSecondHandsOverItsActions) {
    test::ScratchDir dir;
    SingleInstance first(dir.path(), kKey);
    ASSERT_TRUE(first.usable());
    ASSERT_TRUE(first.claim());
    first.listen();
    std::vector<InstanceAction> received;
    QObject::connect(&first, &SingleInstance::actionRequested,
                     [&](InstanceAction action) { received.push_back(action); });

    SingleInstance second(dir.path(), kKey);
    EXPECT_FALSE(second.claim());
    EXPECT_TRUE(sendWhileServing(second, InstanceAction::captureArea));
    EXPECT_TRUE(sendWhileServing(second, InstanceAction::quit));
    EXPECT_EQ(received, (std::vector{InstanceAction::captureArea, InstanceAction::quit}));

    // Another display is another session.
    SingleInstance elsewhere(dir.path(), QStringLiteral("other_display"));
    EXPECT_TRUE(elsewhere.claim());
}

TEST(SingleInstance, NobodyListeningMeansTheSendFails) {
    test::ScratchDir dir;
    SingleInstance lonely(dir.path(), kKey);
    EXPECT_FALSE(lonely.send(InstanceAction::quit, 200));
}

TEST(SingleInstance, ALockLeftByADeadProcessIsTakenOver) {
    test::ScratchDir dir;
    // A process that has ended leaves its number behind, as a crash would.
    QProcess gone;
    gone.start(QStringLiteral("true"), {});
    ASSERT_TRUE(gone.waitForStarted());
    const qint64 deadPid = gone.processId();
    ASSERT_TRUE(gone.waitForFinished());

    SingleInstance probe(dir.path(), kKey);
    const QString base = probe.socketPath().chopped(int(qstrlen(".socket")));
    // What an older lock kept: the owner's number and machine.
    test::writeAll(base + QStringLiteral(".lock"),
                   QByteArray::number(deadPid) + "\nquarlo\n" + QSysInfo::machineHostName().toUtf8() + '\n' +
                       QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n');
    // And its socket file.
    test::writeAll(probe.socketPath(), QByteArray());

    SingleInstance heir(dir.path(), kKey);
    ASSERT_TRUE(heir.claim());
    heir.listen();
    bool asked = false;
    QObject::connect(&heir, &SingleInstance::actionRequested, [&] { asked = true; });
    SingleInstance later(dir.path(), kKey);
    EXPECT_TRUE(sendWhileServing(later, InstanceAction::preferences));
    EXPECT_TRUE(asked);
}

TEST(SingleInstance, KeysKeepToHarmlessFileNameCharacters) {
    const QByteArray savedWayland = qgetenv("WAYLAND_DISPLAY");
    const QByteArray savedDisplay = qgetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("DISPLAY", "host/../x:1.0");
    EXPECT_EQ(SingleInstance::defaultKey(), QStringLiteral("host_.._x_1.0"));
    qputenv("WAYLAND_DISPLAY", "wayland-1");
    EXPECT_EQ(SingleInstance::defaultKey(), QStringLiteral("wayland-1"));
    qputenv("DISPLAY", savedDisplay);
    if (savedWayland.isEmpty())
        qunsetenv("WAYLAND_DISPLAY");
    else
        qputenv("WAYLAND_DISPLAY", savedWayland);
}
