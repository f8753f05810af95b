#include "TestSupport.h"

#include "app/SingleInstance.h"

#include <QFile>
#include <QLocalServer>
#include <QProcess>
#include <QSysInfo>
#include <QtConcurrent/QtConcurrentRun>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace quarlo;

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

TEST(SingleInstance, ALongDisplayNameGivesAShortDistinctKeyThatStillWorks) {
    const QString dirA = QStringLiteral("/run/user/1000/") + QString(80, QLatin1Char('a'));
    const QString longA = dirA + QStringLiteral("/wayland-1");
    const QString longB = dirA + QStringLiteral("/wayland-2");
    const QString keyA = SingleInstance::keyForDisplay(longA);
    EXPECT_LE(keyA.size(), SingleInstance::maxKeyLength);
    EXPECT_TRUE(keyA.startsWith(QStringLiteral("wayland-1-"))) << keyA.toStdString();
    EXPECT_NE(keyA, SingleInstance::keyForDisplay(longB));
    EXPECT_EQ(keyA, SingleInstance::keyForDisplay(longA));
    // Short names stay as they were.
    EXPECT_EQ(SingleInstance::keyForDisplay(QStringLiteral("wayland-0")), QStringLiteral("wayland-0"));

    test::ScratchDir dir;
    SingleInstance first(dir.path(), keyA);
    ASSERT_TRUE(first.claim());
    first.listen();
    SingleInstance second(dir.path(), keyA);
    EXPECT_FALSE(second.claim());
    EXPECT_TRUE(sendWhileServing(second, InstanceAction::captureArea));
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

namespace {
// Sets an environment variable (or unsets it for a null value) for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char *name, const QByteArray &value)
        : m_name(name)
        , m_old(qgetenv(name))
        , m_had(qEnvironmentVariableIsSet(name)) {
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
    ~ScopedEnv() { m_had ? qputenv(m_name, m_old) : qunsetenv(m_name); }

private:
    const char *m_name;
    QByteArray m_old;
    bool m_had;
};
} // namespace

TEST(SingleInstance, WithoutARuntimeFolderOnlyAPrivateFolderOfOursIsUsed) {
    test::ScratchDir tmp;
    const ScopedEnv runtime("XDG_RUNTIME_DIR", QByteArray());
    const ScopedEnv tmpdir("TMPDIR", QFile::encodeName(tmp.path()));
    const QString fallback = SingleInstance::fallbackDirectory();
    const QByteArray path = QFile::encodeName(fallback);
    ASSERT_TRUE(fallback.startsWith(tmp.path()));
    struct Case {
        const char *what;
        std::function<void()> plant; // nothing planted: the folder is made
        bool usable;
    };
    const Case cases[] = {
        {"made here", [] {}, true},
        {"ours, 0700", [&] { ::mkdir(path.constData(), 0700); }, true},
        {"ours, 0777", [&] { ::mkdir(path.constData(), 0777), ::chmod(path.constData(), 0777); }, false},
        {"ours, 0750", [&] { ::mkdir(path.constData(), 0750); }, false},
        {"another user's, 0700",
         [&] {
             ::mkdir(path.constData(), 0700);
             // Giving a folder away needs root; without it the folder is at least not private.
             if (::chown(path.constData(), 65534, 65534) != 0)
                 ::chmod(path.constData(), 0777);
         },
         false},
        {"a link to a private folder",
         [&] {
             ::mkdir(QFile::encodeName(tmp.file("elsewhere")).constData(), 0700);
             ::symlink(QFile::encodeName(tmp.file("elsewhere")).constData(), path.constData());
         },
         false},
        {"a plain file", [&] { test::writeAll(fallback, "x"); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.plant();
        EXPECT_EQ(SingleInstance::defaultDirectory(), c.usable ? fallback : QString());
        SingleInstance instance({}, kKey);
        EXPECT_EQ(instance.usable(), c.usable);
        ::unlink(path.constData());
        ::rmdir(path.constData());
    }
}

TEST(SingleInstance, TheProgramRefusesToStartWithAFolderItCannotTrust) {
    test::ScratchDir tmp;
    const QString fallback = tmp.file(QStringLiteral("quarlo-") + QString::number(::getuid()));
    ASSERT_EQ(::mkdir(QFile::encodeName(fallback).constData(), 0700), 0);
    ::chmod(QFile::encodeName(fallback).constData(), 0777);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.insert(QStringLiteral("TMPDIR"), tmp.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess quarlo;
    quarlo.setProcessEnvironment(env);
    quarlo.start(QStringLiteral(QUARLO_BIN_DIR "/quarlo"), {QStringLiteral("--preferences")});
    ASSERT_TRUE(quarlo.waitForFinished(10000));
    EXPECT_EQ(quarlo.exitCode(), 1);
    const QString error = QString::fromLocal8Bit(quarlo.readAllStandardError());
    EXPECT_TRUE(error.contains(fallback)) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("XDG_RUNTIME_DIR"))) << error.toStdString();
}
