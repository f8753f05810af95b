// PNG encoding of the exports of a 1920 x 1080 and a 2880 x 1800 capture on the default style at
// 2x (4160 x 2480 and 6080 x 3920): our parallel encoder at its own level, then (on the first)
// other levels and thread counts against zlib level 6 on one core, with the file sizes as counters.
#include "BenchInputs.h"
#include "core/DataPaths.h"
#include "render/PngEncoder.h"
#include "render/ScreenshotRenderer.h"
#include "wallpapers/BackgroundImageLoader.h"

#include <QBuffer>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace quarlo;

namespace {

QImage renderExport(QSize capture) {
    ScreenshotStyleConfig style;
    const QString background =
        DataPaths::find(QStringLiteral("public/Black and White Gradient Macbook Wallpaper_Texture.png"));
    if (!background.isEmpty()) {
        style.backgroundType = BackgroundType::image;
        style.backgroundImageURL = QUrl::fromLocalFile(background);
    }
    ScreenshotRenderer renderer(benchinputs::screenshot(capture), style,
                                style.backgroundImageURL ? loadBackgroundForURL(*style.backgroundImageURL)
                                                         : std::nullopt);
    return renderer.render().value_or(QImage());
}

const QImage &exportImage() {
    static const QImage image = renderExport(QSize(1920, 1080));
    return image;
}

const QImage &largeExportImage() {
    static const QImage image = renderExport(QSize(2880, 1800));
    return image;
}

void encode(benchmark::State &state, int level, int threads) {
    const QImage &image = exportImage();
    if (image.isNull()) {
        state.SkipWithError("the renderer gave no export");
        return;
    }
    QByteArray png;
    for (auto _ : state) {
        png = encodePng(image, level, threads);
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["bytes"] = double(png.size());
    state.counters["megapixels"] = image.width() * image.height() / 1e6;
}

void BM_EncodePng_Default(benchmark::State &state) {
    const QImage &image = state.range(0) == 1080 ? exportImage() : largeExportImage();
    QByteArray png;
    for (auto _ : state) {
        png = encodePng(image);
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["bytes"] = double(png.size());
    state.counters["megapixels"] = image.width() * image.height() / 1e6;
}
BENCHMARK(BM_EncodePng_Default)
    ->ArgName("capture")
    ->Arg(1080)
    ->Arg(1800)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_EncodePng_Level(benchmark::State &state) {
    encode(state, int(state.range(0)), int(state.range(1)));
}
BENCHMARK(BM_EncodePng_Level)
    ->ArgNames({"level", "threads"})
    ->Args({1, 0})
    ->Args({3, 0})
    ->Args({4, 0})
    ->Args({5, 0})
    ->Args({6, 0})
    ->Args({3, 2})
    ->Args({3, 1})
    ->Args({6, 1}) // the single-core zlib level 6 yardstick, with the same filters
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Qt's own PNG writer at its default compression, for comparison.
void BM_EncodePng_QtWriter(benchmark::State &state) {
    const QImage &image = exportImage();
    QByteArray png;
    for (auto _ : state) {
        png.clear();
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["bytes"] = double(png.size());
}
BENCHMARK(BM_EncodePng_QtWriter)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
