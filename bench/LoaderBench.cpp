// Decoding the benchmark pictures: the default background, a 1920 x 1080 PNG capture (by Qt and by
// the fast PNG reader, on every core and on one), a
// 3840 x 2160 wallpaper as JPEG (whole, and reduced as a blurred export asks), PNG and HEIC, and a
// frame of a 4K H.264 video at 1 s.
// The files are written once to a temporary folder (HEIC and video need heif-enc and ffmpeg).
#include "BenchInputs.h"
#include "core/DataPaths.h"
#include "wallpapers/BackgroundImageLoader.h"
#include "wallpapers/PngDecoder.h"

#include <QFile>

#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace quarlo;

namespace {

QTemporaryDir *folder = nullptr;

QString path(const char *name) {
    return folder->filePath(QString::fromUtf8(name));
}

bool run(const QString &program, const QStringList &args) {
    QProcess process;
    process.start(program, args);
    return process.waitForFinished(300000) && process.exitCode() == 0;
}

void makeInputs() {
    folder = new QTemporaryDir;
    benchinputs::screenshot(QSize(1920, 1080)).save(path("shot1080.png"), "PNG");
    const QImage wall = benchinputs::wallpaper(QSize(3840, 2160));
    wall.save(path("wall2160.jpg"), "JPEG", 90);
    wall.save(path("wall2160.png"), "PNG");
    run(QStringLiteral("heif-enc"), {"-q", "80", path("wall2160.png"), "-o", path("wall2160.heic")});
    run(QStringLiteral("ffmpeg"),
        {"-y", "-v", "error", "-loop", "1", "-i", path("wall2160.jpg"), "-t", "3", "-r", "30", "-c:v",
         "libx264", "-preset", "veryfast", "-pix_fmt", "yuv420p", path("wall2160.mp4")});
}

void decode(benchmark::State &state, const QString &file, std::optional<QImage> (*load)(const QString &)) {
    std::optional<QImage> image;
    for (auto _ : state) {
        image = load(file);
        benchmark::DoNotOptimize(image);
    }
    if (!image) {
        state.SkipWithError("did not decode (missing tool or file)");
        return;
    }
    state.counters["megapixels"] = image->width() * image->height() / 1e6;
}

std::optional<QImage> frame(const QString &file) {
    return videoFrame(file);
}

void BM_Decode_DefaultBackground(benchmark::State &state) {
    decode(state,
           DataPaths::find(QStringLiteral("public/Black and White Gradient Macbook Wallpaper_Texture.png")),
           loadBackgroundImage);
}
void BM_Decode_Screenshot1080Png(benchmark::State &state) {
    decode(state, path("shot1080.png"), loadImageFile);
}
// The fast reader from the file's bytes (read each time, as the tool does), range(0) threads (0:
// one per core).
void fastPng(benchmark::State &state, const QString &file) {
    std::optional<QImage> image;
    for (auto _ : state) {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly))
            break;
        image = PngDecoder::decode(in.readAll(), int(state.range(0)));
        benchmark::DoNotOptimize(image);
    }
    if (!image) {
        state.SkipWithError("the fast reader declined the file");
        return;
    }
    state.counters["megapixels"] = image->width() * image->height() / 1e6;
}
void BM_DecodeFast_Screenshot1080Png(benchmark::State &state) {
    fastPng(state, path("shot1080.png"));
}
void BM_Decode_Wallpaper2160Jpeg(benchmark::State &state) {
    decode(state, path("wall2160.jpg"), loadBackgroundImage);
}
// What the export of a 1920 x 1080 capture with blur 20 asks for: one picture pixel per 10 canvas
// pixels, which the JPEG decoder gives at 1/8 size.
std::optional<QImage> reducedForBlur(const QString &file) {
    return loadBackgroundImageAtLeast(file, QSize(416, 248));
}
void BM_Decode_Wallpaper2160JpegForBlur(benchmark::State &state) {
    decode(state, path("wall2160.jpg"), reducedForBlur);
}
void BM_Decode_Wallpaper2160Png(benchmark::State &state) {
    decode(state, path("wall2160.png"), loadBackgroundImage);
}
void BM_Decode_Wallpaper2160Heic(benchmark::State &state) {
    decode(state, path("wall2160.heic"), loadBackgroundImage);
}
void BM_Decode_Video2160FrameAt1s(benchmark::State &state) {
    decode(state, path("wall2160.mp4"), frame);
}
void BM_Thumbnail_Wallpaper2160(benchmark::State &state) {
    const auto image = loadImageFile(path("wall2160.jpg"));
    for (auto _ : state)
        benchmark::DoNotOptimize(resizedToFit(*image, QSize(400, 300)));
}

BENCHMARK(BM_Decode_DefaultBackground)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Decode_Screenshot1080Png)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DecodeFast_Screenshot1080Png)
    ->ArgName("threads")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_Decode_Wallpaper2160Jpeg)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Decode_Wallpaper2160JpegForBlur)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Decode_Wallpaper2160Png)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Decode_Wallpaper2160Heic)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Decode_Video2160FrameAt1s)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Thumbnail_Wallpaper2160)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    makeInputs();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete folder;
    return 0;
}
