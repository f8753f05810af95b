// The compositor's speed: exports at 2x (pictures decoded beforehand), on-screen frames with the
// background cached and after a blur change, the blur alone, and an editor-sized canvas on one
// thread. Run with --benchmark_filter to pick cases; times are wall-clock milliseconds.
#include "BenchInputs.h"
#include "PinnedThreads.h"
#include "core/DataPaths.h"
#include "render/CanvasCompositor.h"
#include "render/GaussianBlur.h"
#include "render/NoiseTexture.h"
#include "wallpapers/BackgroundImageLoader.h"

#include <QGuiApplication>
#include <QThreadPool>
#include <benchmark/benchmark.h>

using namespace quarlo;

namespace {

const QString defaultPicturePath() {
    return DataPaths::find(QStringLiteral("public/Black and White Gradient Macbook Wallpaper_Texture.png"));
}

const QImage &defaultPicture() {
    static const QImage picture = [] {
        const QString path = defaultPicturePath();
        if (!path.isEmpty())
            if (auto loaded = loadBackgroundImage(path))
                return *loaded;
        return benchinputs::wallpaper(QSize(3000, 2000));
    }();
    return picture;
}

const QImage &bigWallpaper() {
    static const QImage picture = benchinputs::wallpaper(QSize(3840, 2160));
    return picture;
}

const QImage &capture(QSize size) {
    static std::map<std::pair<int, int>, QImage> captures;
    auto &image = captures[{size.width(), size.height()}];
    if (image.isNull())
        image = benchinputs::screenshot(size);
    return image;
}

QSize captureSize(const benchmark::State &state) {
    return QSize(int(state.range(0)), int(state.range(1)));
}

CanvasInput defaultStyleInput(QSize size) {
    CanvasInput input;
    input.screenshot = capture(size);
    input.config.backgroundType = BackgroundType::image;
    input.config.backgroundImageURL = QUrl::fromLocalFile(QStringLiteral("/bench/default.png"));
    input.backgroundImage = defaultPicture();
    return input;
}

CanvasInput wallpaperInput(QSize size) {
    CanvasInput input = defaultStyleInput(size);
    input.backgroundImage = bigWallpaper();
    input.config.backgroundImageURL = QUrl::fromLocalFile(QStringLiteral("/bench/wallpaper.png"));
    input.config.gradientConfig.blurAmount = 20;
    input.config.gradientConfig.saturation = 150;
    input.config.gradientConfig.noiseAmount = 30;
    return input;
}

CanvasInput glassInput(QSize size) {
    CanvasInput input = defaultStyleInput(size);
    input.config.mockupStyle = MockupStyle::glassEffect;
    input.config.rotationX = 15;
    input.config.rotationY = -20;
    input.config.rotation = 8;
    return input;
}

// A whole export as ScreenshotRenderer does it, minus the decoding: nothing cached between runs.
void exportCanvas(benchmark::State &state, CanvasInput input) {
    input.isRendering = true;
    input.deviceScale = 2;
    QImage canvas;
    for (auto _ : state) {
        canvas = CanvasCompositor::composeOnce(input);
        benchmark::DoNotOptimize(canvas.constBits());
    }
    state.counters["megapixels"] = canvas.width() * canvas.height() / 1e6;
}

void BM_ExportDefault(benchmark::State &state) {
    exportCanvas(state, defaultStyleInput(captureSize(state)));
}
void BM_ExportWallpaperBlur(benchmark::State &state) {
    exportCanvas(state, wallpaperInput(captureSize(state)));
}
void BM_ExportGlassTilt(benchmark::State &state) {
    exportCanvas(state, glassInput(captureSize(state)));
}

// An on-screen canvas alternating between two values of one field, so every frame is a change.
template<typename Change>
void onScreenFrames(benchmark::State &state, CanvasInput input, double scale, Change change) {
    input.deviceScale = scale;
    CanvasCompositor compositor;
    compositor.compose(input);
    bool flip = false;
    QImage canvas;
    benchpin::CpuCounters cpu(state);
    cpu.start();
    for (auto _ : state) {
        flip = !flip;
        change(input, flip);
        canvas = compositor.compose(input);
        benchmark::DoNotOptimize(canvas.constBits());
    }
    cpu.stop();
    state.counters["megapixels"] = canvas.width() * canvas.height() / 1e6;
}

void rotate(CanvasInput &input, bool flip) {
    input.config.rotation = flip ? 3 : 4;
}
void drag(CanvasInput &input, bool flip) {
    input.dragOffset = {flip ? 10.0 : 12.0, 5};
    input.config.rotation = flip ? 3 : 4;
}
void reblur(CanvasInput &input, bool flip) {
    input.config.gradientConfig.blurAmount = flip ? 20 : 21;
}

void BM_OnScreenRotation(benchmark::State &state) {
    onScreenFrames(state, wallpaperInput(captureSize(state)), 0.5, rotate);
}
void BM_OnScreenBlurChange(benchmark::State &state) {
    onScreenFrames(state, wallpaperInput(captureSize(state)), 0.5, reblur);
}

// The editor: a 2880 x 1800 capture shown in a 1600 x 1000 area (scale about 0.45), on one
// thread: the pool's single thread and the main thread share one CPU, so the wall time is the
// whole frame's work (see PinnedThreads.h).
using benchpin::OneThread;
void BM_EditorDragOneThread(benchmark::State &state) {
    OneThread one;
    onScreenFrames(state, wallpaperInput({2880, 1800}), 0.45, drag);
}
void BM_EditorBlurChangeOneThread(benchmark::State &state) {
    OneThread one;
    onScreenFrames(state, wallpaperInput({2880, 1800}), 0.45, reblur);
}

void BM_Blur(benchmark::State &state) {
    static const QImage canvas = [] {
        QImage image = bigWallpaper().scaled(4160, 2480).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        return image;
    }();
    QImage blurred;
    for (auto _ : state) {
        blurred = gaussianBlur(canvas, double(state.range(0)));
        benchmark::DoNotOptimize(blurred.constBits());
    }
}

// The on-screen grain over a 1600 x 1000 opaque canvas, on one thread (the editor's per-frame
// share of a blur step with grain set).
void BM_GrainOneThread(benchmark::State &state) {
    OneThread one;
    const QImage canvas =
        bigWallpaper().scaled(1600, 1000).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QImage grained = canvas.copy();
        applyNoiseTexture(grained, 0.3);
        benchmark::DoNotOptimize(grained.constBits());
    }
}

void BM_DecodeDefaultPicture(benchmark::State &state) {
    const QString path = defaultPicturePath();
    if (path.isEmpty()) {
        state.SkipWithError("default picture not found");
        return;
    }
    for (auto _ : state) {
        auto picture = loadBackgroundImage(path);
        benchmark::DoNotOptimize(picture);
    }
}

void captures(benchmark::internal::Benchmark *b) {
    b->Args({1920, 1080})->Args({2880, 1800})->Unit(benchmark::kMillisecond)->UseRealTime();
}

} // namespace

BENCHMARK(BM_ExportDefault)->Apply(captures);
BENCHMARK(BM_ExportWallpaperBlur)->Apply(captures);
BENCHMARK(BM_ExportGlassTilt)->Apply(captures);
BENCHMARK(BM_OnScreenRotation)->Apply(captures);
BENCHMARK(BM_OnScreenBlurChange)->Apply(captures);
BENCHMARK(BM_EditorDragOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EditorBlurChangeOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Blur)->Arg(40)->Arg(160)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GrainOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DecodeDefaultPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
