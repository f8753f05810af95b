// The video frame grab on any bytes, through FFmpeg's demuxers and decoders.
#include "FuzzFile.h"
#include "wallpapers/BackgroundImageLoader.h"

using namespace quarlo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString path = fuzzFile(data, size, QStringLiteral("input.mp4"));
    videoFrame(path, QSize(3840, 2160));
    return 0;
}
