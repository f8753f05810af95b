// The editor's canvas frame after an undo or redo (Ctrl+Z, Ctrl+Shift+Z) and after a click on a
// saved style: a 2880 x 1800 capture in a 1600 x 1000 editor (zoom fitted to 40 %), the default
// background picture, on one render thread. Each iteration makes one such change and paints the
// canvas widget once (frame + blit). Wall time with every thread bound to one CPU.
#include "BenchInputs.h"
#include "PinnedThreads.h"
#include "editor/EditorCanvas.h"
#include "editor/ScreenshotEditorView.h"
#include "editor/ScreenshotEditorViewModel.h"
#include "editor/StylePreviews.h"
#include "settings/SavedStylesStore.h"
#include "settings/SettingsStore.h"
#include "wallpapers/DecodedPictureCache.h"
#include "wallpapers/WallpaperCache.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

using namespace quarlo;

namespace {

// One pinned thread, as the editor benchmarks run: the wall time is what one core spends.
using benchpin::OneThread;

void pumpUntil(const std::function<bool()> &done, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

struct Editor {
    SavedStylesStore savedStyles{SettingsStore::defaultDirectory()};
    // No wallpaper folders: the frames do not depend on this machine's pictures, and no scan runs
    // beside them.
    DecodedPictureCache pictures;
    StylePreviews previews;
    WallpaperCache wallpapers{WallpaperSources{}};
    std::unique_ptr<ScreenshotEditorView> view;
    QImage target;

    Editor() {
        view = std::make_unique<ScreenshotEditorView>(benchinputs::screenshot(QSize(2880, 1800)), savedStyles,
                                                      EditorServices{wallpapers, pictures, previews}, nullptr,
                                                      nullptr);
        view->resize(1600, 1000);
        view->show();
        pumpUntil(
            [&] {
                return model()->config().zoom < 100 &&
                       (!model()->config().backgroundImageURL || canvas()->loadedBackgroundImage());
            },
            20000);
        const double dpr = canvas()->devicePixelRatioF();
        target = QImage(canvas()->size() * dpr, QImage::Format_ARGB32_Premultiplied);
        target.setDevicePixelRatio(dpr);
    }
    ScreenshotEditorViewModel *model() const { return view->viewModel(); }
    EditorCanvas *canvas() const { return view->canvas(); }
    void paint() {
        canvas()->render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
};

// Makes one step with `change`, then alternates undo and redo of it, painting after each.
template<typename Change> void undoRedoFrames(benchmark::State &state, Change change) {
    OneThread one;
    Editor editor;
    ScreenshotStyleConfig style = editor.model()->config();
    change(style);
    editor.model()->setConfig(style);
    editor.paint();
    editor.model()->undo();
    editor.paint();
    bool undone = true;
    for (auto _ : state) {
        if (undone)
            editor.model()->redo();
        else
            editor.model()->undo();
        undone = !undone;
        editor.paint();
    }
    state.counters["zoom"] = editor.model()->config().zoom;
}

void BM_CanvasFrameAfterUndoRotation(benchmark::State &state) {
    undoRedoFrames(state, [](ScreenshotStyleConfig &style) { style.rotation = 7; });
}

void BM_CanvasFrameAfterUndoPadding(benchmark::State &state) {
    undoRedoFrames(state, [](ScreenshotStyleConfig &style) { style.padding = 120; });
}

// Between the default picture and a colour: both backgrounds stay cached.
void BM_CanvasFrameAfterUndoBackgroundType(benchmark::State &state) {
    undoRedoFrames(state, [](ScreenshotStyleConfig &style) { style.backgroundType = BackgroundType::color; });
}

// Alternates between two saved styles, as clicks on their rows do (each an undo step).
template<typename Change> void applyStyleFrames(benchmark::State &state, Change change) {
    OneThread one;
    Editor editor;
    const ScreenshotStyleConfig first = editor.model()->config();
    ScreenshotStyleConfig second = first;
    change(second);
    editor.model()->applyStyle(second);
    editor.paint();
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        editor.model()->applyStyle(flip ? first : second);
        editor.paint();
    }
    state.counters["zoom"] = editor.model()->config().zoom;
}

// Same frame, background and canvas (the cached case): corners, rotation and offset differ.
void BM_CanvasFrameAfterApplyingStyle(benchmark::State &state) {
    applyStyleFrames(state, [](ScreenshotStyleConfig &style) {
        style.borderRadius = 8;
        style.rotation = 4;
        style.screenshotOffset = {30, -20};
    });
}

// Another frame: the composition is built anew, as a change of the frame always does.
void BM_CanvasFrameAfterApplyingStyleOtherFrame(benchmark::State &state) {
    applyStyleFrames(state, [](ScreenshotStyleConfig &style) {
        style.mockupStyle = MockupStyle::border;
        style.rotationY = 12;
    });
}

// The default picture against a colour background.
void BM_CanvasFrameAfterApplyingStyleOtherBackground(benchmark::State &state) {
    applyStyleFrames(state, [](ScreenshotStyleConfig &style) {
        style.backgroundType = BackgroundType::color;
        style.customColor = {0.2, 0.3, 0.8, 1};
    });
}

// The history's own share of a step: record one change, undo it, redo it.
void BM_HistoryStep(benchmark::State &state) {
    StyleHistory history;
    ScreenshotStyleConfig before, after;
    after.rotation = 7;
    for (auto _ : state) {
        history.recordChange(before, after);
        auto back = history.undo(after);
        auto forward = history.redo(*back);
        benchmark::DoNotOptimize(forward);
    }
}

} // namespace

BENCHMARK(BM_HistoryStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CanvasFrameAfterUndoRotation)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CanvasFrameAfterUndoPadding)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CanvasFrameAfterUndoBackgroundType)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CanvasFrameAfterApplyingStyle)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CanvasFrameAfterApplyingStyleOtherFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CanvasFrameAfterApplyingStyleOtherBackground)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
