// What the user waits for around the editor, measured through the real controller and clipboard
// (offscreen platform): Ctrl+C to the clipboard owning the picture and the editor gone, Ctrl+C to
// the PNG a paste receives, Edit to the first paint of the finished canvas, and the resident size
// after a scripted session. Time is wall time, CPU the main thread's own; the machine may be
// shared, so compare medians of repeated runs (--benchmark_repetitions).
#include "BenchInputs.h"
#include "EditorSession.h"
#include "core/MemoryRelease.h"
#include "editor/EditorCanvas.h"
#include "editor/EditorWindow.h"
#include "editor/ScreenshotEditorView.h"
#include "editor/ScreenshotEditorViewModel.h"
#include "editor/ScreenshotEditorWindow.h"
#include "editor/ZoomRules.h"
#include "platform/SystemClipboardImage.h"
#include "render/CanvasGeometry.h"
#include "render/PngEncoder.h"
#include "settings/SavedStylesStore.h"
#include "settings/SettingsStore.h"
#include "wallpapers/WallpaperCache.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QMimeData>
#include <QTemporaryFile>
#include <QThreadPool>
#include <benchmark/benchmark.h>
#include <functional>

using namespace quarlo;

namespace {

using benchsession::pumpUntil;
using benchsession::Session;
using benchsession::settled;

const QSize captureSize(1920, 1080);

ScreenshotEditorView *openEditor(Session &session, const QImage &capture) {
    session.editor.showEditor(capture);
    return session.editor.editorView();
}

// Stricter: at exactly the zoom that fits the canvas area it has now, and its picture drawn.
bool finishedCanvas(ScreenshotEditorView *view) {
    const ScreenshotEditorViewModel &model = *view->viewModel();
    const ScreenshotStyleConfig &config = model.config();
    const double fit = ZoomRules::fitZoom(model.canvasSize(),
                                          CanvasGeometry::compositionSize(config, model.imagePointSize()));
    return model.canvasSize().width > 0 && config.zoom == fit &&
           (!config.backgroundImageURL || view->canvas()->loadedBackgroundImage());
}

long residentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

void waitForPng() {
    if (const QMimeData *content = QApplication::clipboard()->mimeData())
        benchmark::DoNotOptimize(content->data(QStringLiteral("image/png")).size());
}

// Ctrl+C in the editor to the clipboard owning the picture and the window hidden.
void BM_CopyToClipboardOwned(benchmark::State &state, Session &session) {
    const QImage capture = benchinputs::screenshot(captureSize);
    for (auto _ : state) {
        state.PauseTiming();
        ScreenshotEditorView *view = openEditor(session, capture);
        pumpUntil([&] { return view && settled(view); });
        if (!view || !settled(view)) {
            state.SkipWithError("the editor did not settle");
            return;
        }
        EditorWindow *window = session.editor.editorWindow();
        state.ResumeTiming();
        view->viewModel()->copyImage();
        benchmark::DoNotOptimize(window->isVisible());
        state.PauseTiming();
        if (session.editor.editorWindow() || window->isVisible())
            state.SkipWithError("the editor stayed open");
        waitForPng();
        pumpUntil([] { return false; }, 20);
        state.ResumeTiming();
    }
}

// Ctrl+C to the PNG bytes a paste from another program receives.
void BM_CopyToPngPasted(benchmark::State &state, Session &session) {
    const QImage capture = benchinputs::screenshot(captureSize);
    for (auto _ : state) {
        state.PauseTiming();
        ScreenshotEditorView *view = openEditor(session, capture);
        pumpUntil([&] { return view && settled(view); });
        if (!view || !settled(view)) {
            state.SkipWithError("the editor did not settle");
            return;
        }
        state.ResumeTiming();
        view->viewModel()->copyImage();
        waitForPng();
        state.PauseTiming();
        pumpUntil([] { return false; }, 20);
        state.ResumeTiming();
    }
}

// Watches the editor canvas's paint events from Edit on: when each one ended and whether the
// canvas it drew was finished.
class CanvasPaintWatch : public QObject {
public:
    QElapsedTimer clock;
    int paints = 0;
    int paintsUntilFinished = 0;
    qint64 finishedAtNs = -1;

protected:
    bool eventFilter(QObject *object, QEvent *event) override {
        auto *canvas = event->type() == QEvent::Paint ? qobject_cast<EditorCanvas *>(object) : nullptr;
        if (!canvas)
            return false;
        auto *view = qobject_cast<ScreenshotEditorView *>(canvas->parentWidget());
        const bool finished = view && finishedCanvas(view);
        // Painted here, as the event's own delivery would, so that its end can be timed.
        static_cast<QObject *>(canvas)->event(event);
        ++paints;
        if (finishedAtNs < 0) {
            paintsUntilFinished = paints;
            if (finished)
                finishedAtNs = clock.nsecsElapsed();
        }
        return true;
    }
};

// The toast's Edit to the end of the first canvas paint that shows the finished canvas (fitted,
// with its background picture). Counters: canvas paints up to that one (1 when the first paint is
// already finished) and all canvas paints until the editor is quiet, the delayed fit included.
// Argument 0: each iteration starts with nothing decoded, as the first editor of a run does;
// 1: as a later editor does, the pictures gone with the editor before and the thumbnails kept.
void BM_EditToFirstFinishedPaint(benchmark::State &state, Session &session) {
    const bool firstOfRun = state.range(0) == 0;
    const QImage capture = benchinputs::screenshot(captureSize);
    double untilFinished = 0, paints = 0;
    for (auto _ : state) {
        state.PauseTiming();
        session.editor.closeEditor();
        pumpUntil([] { return false; }, 20);
        session.editor.pictures().clear();
        if (firstOfRun)
            session.editor.pictures().clearThumbnails();
        // The capture is the last one, as when its toast offers Edit, and kept by then.
        session.editor.setLastCapture(capture);
        QThreadPool::globalInstance()->waitForDone();
        CanvasPaintWatch watch;
        QApplication::instance()->installEventFilter(&watch);
        watch.clock.start();
        state.ResumeTiming();
        // What the toast's Edit does with the picture it shows.
        session.editor.showEditor(capture);
        pumpUntil([&] { return watch.finishedAtNs >= 0; });
        state.PauseTiming();
        if (watch.finishedAtNs < 0) {
            state.SkipWithError("the editor never showed the finished canvas");
            break;
        }
        state.SetIterationTime(double(watch.finishedAtNs) / 1e9);
        // Past the delayed fit, to count any paint still to come.
        pumpUntil([] { return false; }, ScreenshotEditorViewModel::fitDelayMs + 100);
        QApplication::instance()->removeEventFilter(&watch);
        untilFinished += watch.paintsUntilFinished;
        paints += watch.paints;
        state.ResumeTiming();
    }
    session.editor.closeEditor();
    state.counters["paintsUntilFinished"] =
        benchmark::Counter(untilFinished, benchmark::Counter::kAvgIterations);
    state.counters["paints"] = benchmark::Counter(paints, benchmark::Counter::kAvgIterations);
}

// Five captures copied and five editor sessions ended with Ctrl+C, then idle: the resident size
// against the one before (counters in MiB; the process already holds the benchmark's own inputs).
// Run it alone (--benchmark_filter=Resident) so that no other benchmark's memory counts.
void BM_ResidentAfterSession(benchmark::State &state, Session &session) {
    const QImage capture = benchinputs::screenshot(captureSize);
    for (auto _ : state) {
        QApplication::processEvents();
        const long before = residentKiB();
        for (int i = 0; i < 5; ++i) {
            session.clipboard.publish(capture);
            waitForPng();
            session.editor.setLastCapture(capture);
        }
        for (int i = 0; i < 5; ++i) {
            ScreenshotEditorView *view = openEditor(session, capture);
            pumpUntil([&] { return view && settled(view); });
            view->viewModel()->copyImage();
            waitForPng();
            pumpUntil([] { return false; }, 50);
        }
        QThreadPool::globalInstance()->waitForDone();
        pumpUntil([] { return false; }, ScreenshotEditorWindow::memoryReleaseDelayMs + 500);
        const long after = residentKiB();
        state.counters["startMiB"] = before / 1024.0;
        state.counters["afterMiB"] = after / 1024.0;
        state.counters["ratio"] = before > 0 ? double(after) / before : 0;
    }
}

} // namespace

int main(int argc, char **argv) {
    // Offscreen on one 1920 x 1080 screen, so the editor's canvas is as large as on a common
    // desktop; QT_QPA_PLATFORM=xcb measures on the X server instead (Xvfb with a window manager).
    QTemporaryFile screens;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && screens.open()) {
        screens.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1920, "height": 1080,
                          "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        screens.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    }
    MemoryRelease::configureAllocator(); // as the application does
    QApplication app(argc, argv);
    Session session;
    const auto add = [&session](const char *name, void (*run)(benchmark::State &, Session &)) {
        return benchmark::RegisterBenchmark(name, run, std::ref(session))
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    };
    // A fixed count: the timed part of a Copy is far shorter than the editor opened around it,
    // so a count chosen from the timed part alone would open hundreds of editors.
    add("BM_CopyToClipboardOwned", BM_CopyToClipboardOwned)->Iterations(20);
    add("BM_CopyToPngPasted", BM_CopyToPngPasted)->Iterations(20);
    // Timed by the paint it waits for, not by the loop around it.
    benchmark::RegisterBenchmark("BM_EditToFirstFinishedPaint", BM_EditToFirstFinishedPaint,
                                 std::ref(session))
        ->Arg(0)
        ->Arg(1)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
    add("BM_ResidentAfterSession", BM_ResidentAfterSession)->Iterations(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
