// Resident memory of the real program over a scripted session on a private X server (Xvfb, no
// window manager or tray host): quarlo started with a private home and runtime folder and left
// idle; five area captures (`quarlo --capture-area`, a pointer drag by xdotool); five editor
// sessions (`quarlo --edit` on a 1920 x 1080 screenshot, Ctrl+C by xdotool, the editor gone);
// idle again. Counters in MiB (VmRSS of the quarlo process): at start, after the captures, 5 s
// after the last editor, and idle 35 s later once the pool's threads have ended; ratio is idle
// over start. Needs Xvfb and xdotool.
#include "BenchInputs.h"
#include "PrivateXvfb.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <thread>

namespace {

void sleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

double residentMiB(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

bool run(const QString &program, const QStringList &arguments, QString *out = nullptr) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(15000))
        return false;
    if (out)
        *out = QString::fromLocal8Bit(process.readAllStandardOutput());
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool xdotool(const QStringList &arguments) {
    return run(QStringLiteral("xdotool"), arguments);
}

bool windowShown(const QString &title) {
    QString out;
    run(QStringLiteral("xdotool"),
        {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
         QStringLiteral("^%1$").arg(title)},
        &out);
    return !out.trimmed().isEmpty();
}

bool waitFor(const std::function<bool()> &done, int timeoutMs = 15000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        sleepMs(50);
    }
    return true;
}

void drag(int x1, int y1, int x2, int y2) {
    const auto move = [](int x, int y) {
        xdotool({QStringLiteral("mousemove"), QString::number(x), QString::number(y)});
    };
    move(x1, y1);
    sleepMs(20);
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    // Paced, so that no move is merged into the next.
    for (int i = 1; i <= 8; ++i) {
        sleepMs(20);
        move(x1 + (x2 - x1) * i / 8, y1 + (y2 - y1) * i / 8);
    }
    sleepMs(20);
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
}

void BM_ResidentAfterCapturesAndEditors(benchmark::State &state) {
    // QUARLO_BIN, when set, names another build of the program to measure.
    const QString quarlo = qEnvironmentVariableIsEmpty("QUARLO_BIN") ? QStringLiteral(QUARLO_BIN)
                                                                     : qEnvironmentVariable("QUARLO_BIN");
    QTemporaryDir home;
    const QString runtime = home.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString picture = home.filePath(QStringLiteral("screenshot.png"));
    benchinputs::screenshot(QSize(1920, 1080)).save(picture);
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("QT_QPA_PLATFORM", "xcb");

    double start = 0, captures = 0, editors = 0, idle = 0;
    for (auto _ : state) {
        QProcess app;
        app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        app.setStandardOutputFile(QProcess::nullDevice());
        app.start(quarlo, {});
        if (!app.waitForStarted()) {
            state.SkipWithError("quarlo did not start");
            return;
        }
        sleepMs(3000);
        start = residentMiB(app.processId());
        for (int i = 0; i < 5; ++i) {
            run(quarlo, {QStringLiteral("--capture-area")});
            if (!waitFor([] { return windowShown(QStringLiteral("Quarlo area capture")); })) {
                state.SkipWithError("no capture overlay");
                return;
            }
            drag(100 + 20 * i, 100, 1500, 900);
            waitFor([] { return !windowShown(QStringLiteral("Quarlo area capture")); });
            sleepMs(1000);
        }
        sleepMs(2000);
        captures = residentMiB(app.processId());
        for (int i = 0; i < 5; ++i) {
            run(quarlo, {QStringLiteral("--edit"), picture});
            if (!waitFor([] { return windowShown(QStringLiteral("Quarlo")); })) {
                state.SkipWithError("no editor");
                return;
            }
            sleepMs(1500); // settled, as before a user's Ctrl+C
            xdotool({QStringLiteral("key"), QStringLiteral("ctrl+c")});
            if (!waitFor([] { return !windowShown(QStringLiteral("Quarlo")); })) {
                state.SkipWithError("the editor stayed open");
                return;
            }
            sleepMs(1000);
        }
        sleepMs(5000);
        editors = residentMiB(app.processId());
        sleepMs(30000);
        idle = residentMiB(app.processId());
        run(quarlo, {QStringLiteral("--quit")});
        if (!app.waitForFinished(10000))
            app.kill();
    }
    state.counters["start_MiB"] = start;
    state.counters["captures_MiB"] = captures;
    state.counters["editors_MiB"] = editors;
    state.counters["idle_MiB"] = idle;
    state.counters["ratio"] = start > 0 ? idle / start : 0;
}
BENCHMARK(BM_ResidentAfterCapturesAndEditors)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
    const benchx::PrivateXvfb server(false);
    if (!server.ok())
        return 1;
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
