#pragma once
// The pixel-count cap for decoders that do not enforce Qt's allocation limit (libheif, FFmpeg):
// about 100 megapixels, so a crafted header cannot make us allocate gigabytes.
#include <cstdint>

namespace quarlo {

inline constexpr std::int64_t maxDecodePixels = 100'000'000;

inline bool withinDecodeLimit(std::int64_t width, std::int64_t height) {
    return width > 0 && height > 0 && width * height <= maxDecodePixels;
}

} // namespace quarlo
