// Termination signals arrive as a Quit through the event loop, in a test process and in the
// real program.
#include "TestSupport.h"

#include "app/QuitSignals.h"

#include <QDir>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

using namespace quarlo;

TEST(QuitSignals, EachSignalBecomesOneQuitOnTheEventLoop) {
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(number);
        int quits = 0;
        Qt::HANDLE thread = nullptr;
        {
            const QuitSignals signals([&] {
                ++quits;
                thread = QThread::currentThreadId();
            });
            ASSERT_TRUE(signals.installed());
            ::raise(number);
            EXPECT_EQ(quits, 0) << "not inside the handler";
            EXPECT_TRUE(test::waitUntil([&] { return quits == 1; }));
            EXPECT_EQ(thread, QThread::currentThreadId());
        }
        // Gone with the object: the default action is back (checked without dying by it).
        struct sigaction current {};
        ::sigaction(number, nullptr, &current);
        EXPECT_EQ(current.sa_handler, SIG_DFL);
    }
}

TEST(QuitSignals, TheProgramEndsNormallyOnEachSignal) {
    test::ScratchDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0700), 0);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.file(QStringLiteral("config")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(number);
        QProcess quarlo;
        quarlo.setProcessEnvironment(env);
        quarlo.start(QStringLiteral(QUARLO_BIN_DIR "/quarlo"));
        ASSERT_TRUE(quarlo.waitForStarted(5000));
        // Up once it listens for later starts.
        ASSERT_TRUE(test::waitUntil(
            [&] { return !QDir(dir.path()).entryList({QStringLiteral("*.socket")}, QDir::System).isEmpty(); },
            10000));
        ::kill(pid_t(quarlo.processId()), number);
        ASSERT_TRUE(quarlo.waitForFinished(10000));
        EXPECT_EQ(quarlo.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(quarlo.exitCode(), 0);
        // The socket went with the instance, so the next start runs at once.
        EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.socket")}, QDir::System).isEmpty());
    }
}
