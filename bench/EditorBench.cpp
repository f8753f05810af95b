// The editor's canvas frame after one change, as the user makes it: a 2880 x 1800 capture in a
// 1600 x 1000 editor (zoom fitted to 40 %), the default background picture, on one render thread.
// Each iteration makes a change and paints the canvas widget once (frame + blit), so the figure is
// what a drag, a rotation or a blur-slider step costs before the next frame can show. Time is the
// wall time with every thread bound to one CPU, CPU the main thread's own; the counters repeat
// both (wallMs, mainCpuMs) beside processCpuMs, the work of every thread, which load from other
// programs on that CPU leaves alone.
#include "BenchInputs.h"
#include "PinnedThreads.h"
#include "core/MemoryRelease.h"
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
#include <QMouseEvent>
#include <QSlider>
#include <QTemporaryDir>
#include <QThreadPool>
#include <benchmark/benchmark.h>
#include <memory>

using namespace quarlo;

namespace {

using benchpin::CpuCounters;
using benchpin::OneThread;

void pumpUntil(const std::function<bool()> &done, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// An editor on the capture, shown, fitted and with its background picture loaded.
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
        // Fitted (40 % for this capture in this area) and the background picture drawn.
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
    // One paint of the canvas widget, as the next screen update does it.
    void paint() {
        canvas()->render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
    void mouse(QEvent::Type type, QPointF position, Qt::MouseButtons buttons = Qt::LeftButton) {
        QMouseEvent event(type, position, canvas()->mapToGlobal(position), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(canvas(), &event);
    }
};

void reportZoom(benchmark::State &state, const Editor &editor) {
    state.counters["zoom"] = editor.model()->config().zoom;
    state.counters["frameMP"] =
        editor.canvas()->compositionRect().width() * editor.canvas()->compositionRect().height() / 1e6;
}

// Alternates one screenshot-layer field between two values, painting after each change.
template<typename Change> void screenshotLayerFrames(benchmark::State &state, Change change) {
    OneThread one;
    Editor editor;
    editor.paint();
    bool flip = false;
    CpuCounters cpu(state);
    cpu.start();
    for (auto _ : state) {
        flip = !flip;
        ScreenshotStyleConfig style = editor.model()->config();
        change(style, flip);
        editor.model()->setConfig(style);
        editor.paint();
    }
    cpu.stop();
    reportZoom(state, editor);
}

// A free angle, as a rotated style arrives (the buttons turn by 90, the cheap case).
void BM_CanvasFrameAfterRotation(benchmark::State &state) {
    screenshotLayerFrames(state,
                          [](ScreenshotStyleConfig &style, bool flip) { style.rotation = flip ? 3 : 4; });
}
void BM_CanvasFrameAfterQuarterTurn(benchmark::State &state) {
    screenshotLayerFrames(state,
                          [](ScreenshotStyleConfig &style, bool flip) { style.rotation = flip ? 90 : 180; });
}
// A step of the 3-D tilt slider.
void BM_CanvasFrameAfterTilt(benchmark::State &state) {
    screenshotLayerFrames(state,
                          [](ScreenshotStyleConfig &style, bool flip) { style.rotationY = flip ? 10 : 11; });
}

void BM_CanvasFrameAfterDrag(benchmark::State &state) {
    OneThread one;
    Editor editor;
    const QPointF start = editor.canvas()->compositionRect().center();
    editor.mouse(QEvent::MouseButtonPress, start);
    if (!editor.canvas()->isDraggingScreenshot()) {
        state.SkipWithError("the press did not start a screenshot drag");
        return;
    }
    editor.paint();
    bool flip = false;
    CpuCounters cpu(state);
    cpu.start();
    for (auto _ : state) {
        flip = !flip;
        editor.mouse(QEvent::MouseMove, start + QPointF(flip ? 20 : 24, 6));
        editor.paint();
    }
    cpu.stop();
    editor.mouse(QEvent::MouseButtonRelease, start, Qt::NoButton);
    reportZoom(state, editor);
}

// Steps the blur slider of the background tab by one position, painting after each step.
void blurSliderFrames(benchmark::State &state, Editor &editor) {
    auto *slider = editor.view->findChild<QWidget *>(QStringLiteral("blurAmount.slider"));
    QSlider *track = slider ? slider->findChild<QSlider *>() : nullptr;
    if (!track) {
        state.SkipWithError("no blur slider on the background tab");
        return;
    }
    track->setValue(track->maximum() / 4);
    editor.paint();
    const int base = track->value();
    bool flip = false;
    CpuCounters cpu(state);
    cpu.start();
    for (auto _ : state) {
        flip = !flip;
        track->setValue(flip ? base + 1 : base); // the slider writes the style, the panels follow
        editor.paint();
    }
    cpu.stop();
    state.counters["blur"] = editor.model()->config().gradientConfig.blurAmount;
    reportZoom(state, editor);
}

void BM_CanvasFrameAfterBlurSlider(benchmark::State &state) {
    OneThread one;
    Editor editor;
    blurSliderFrames(state, editor);
}

// The same with the whole thread pool, as the editor runs: run it under taskset -c 0-3 for the
// four-core figure a slider step must keep within one frame (16 ms).
void BM_CanvasFrameAfterBlurSliderAllThreads(benchmark::State &state) {
    Editor editor;
    blurSliderFrames(state, editor);
}

// The same on a 3840 x 2160 wallpaper with saturation and grain set, the costlier background.
void BM_CanvasFrameAfterBlurSlider4kWallpaper(benchmark::State &state) {
    OneThread one;
    Editor editor;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("wallpaper.png"));
    if (!benchinputs::wallpaper(QSize(3840, 2160)).save(path)) {
        state.SkipWithError("cannot write the wallpaper");
        return;
    }
    const QUrl url = QUrl::fromLocalFile(path);
    ScreenshotStyleConfig style = editor.model()->config();
    style.backgroundType = BackgroundType::image;
    style.backgroundImageURL = url;
    style.gradientConfig.saturation = 150;
    style.gradientConfig.noiseAmount = 30;
    editor.model()->setConfig(style);
    pumpUntil([&] { return editor.canvas()->loadedBackgroundImage().has_value(); }, 20000);
    if (!editor.canvas()->loadedBackgroundImage()) {
        state.SkipWithError("the wallpaper did not load");
        return;
    }
    blurSliderFrames(state, editor);
}

} // namespace

BENCHMARK(BM_CanvasFrameAfterRotation)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CanvasFrameAfterQuarterTurn)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CanvasFrameAfterTilt)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CanvasFrameAfterDrag)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CanvasFrameAfterBlurSlider)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CanvasFrameAfterBlurSliderAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CanvasFrameAfterBlurSlider4kWallpaper)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    MemoryRelease::configureAllocator(); // as the application does
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
