// Resident memory of the process after editor sessions: 50 times an editor opens on a 2880 x 1800
// capture, loads its background, and closes, as a day of captures does. The counters give the
// resident size before the first session and once the last editor is gone and its memory given
// back (MB), and after the first session, which fills the caches that live for the run; the
// idle tray process should stay near the latter.
#include "BenchInputs.h"
#include "core/MemoryRelease.h"
#include "editor/EditorCanvas.h"
#include "editor/ScreenshotEditorView.h"
#include "editor/ScreenshotEditorViewModel.h"
#include "editor/ScreenshotEditorWindow.h"
#include "settings/SavedStylesStore.h"
#include "settings/SettingsStore.h"
#include "wallpapers/WallpaperCache.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThreadPool>
#include <benchmark/benchmark.h>

using namespace quarlo;

namespace {

void pumpFor(
    int ms, const std::function<bool()> &done = [] { return false; }) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        // Outside exec() deleteLater waits for this explicit pass.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

double residentMB() {
    return double(MemoryRelease::residentBytes()) / (1024.0 * 1024.0);
}

void oneSession(ScreenshotEditorWindow &editor, const QImage &capture) {
    editor.showEditor(capture);
    pumpFor(20000, [&] {
        ScreenshotEditorView *view = editor.editorView();
        return view &&
               (!view->viewModel()->config().backgroundImageURL || view->canvas()->loadedBackgroundImage());
    });
    editor.closeEditor();
    // The window goes with the next event-loop pass; its memory follows after the release delay.
    pumpFor(ScreenshotEditorWindow::memoryReleaseDelayMs + 200);
    QThreadPool::globalInstance()->waitForDone();
}

void EditorSessions(benchmark::State &state) {
    const QImage capture = benchinputs::screenshot(QSize(2880, 1800));
    // What the application owns for its editors, for the whole run.
    SavedStylesStore savedStyles(SettingsStore::defaultDirectory());
    WallpaperCache wallpapers(WallpaperSources::forThisDesktop());
    ScreenshotEditorWindow editor(savedStyles, wallpapers);
    double start = 0, first = 0, after = 0, peak = 0;
    for (auto _ : state) {
        pumpFor(200);
        start = residentMB();
        for (int i = 0; i < 50; ++i) {
            oneSession(editor, capture);
            if (i == 0)
                first = residentMB();
            peak = std::max(peak, residentMB());
        }
        after = residentMB();
    }
    state.counters["rss_start_MB"] = start;
    state.counters["rss_after_1_MB"] = first;
    state.counters["rss_after_50_MB"] = after;
    state.counters["rss_peak_between_MB"] = peak;
}
BENCHMARK(EditorSessions)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv) {
    // As the program does it at start-up.
    MemoryRelease::configureAllocator();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
