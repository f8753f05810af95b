// The HEIF path on any bytes: the box check in front of libheif, then libheif itself.
#include "wallpapers/DecodeLimits.h"
#include "wallpapers/HeifDecoder.h"
#include "wallpapers/HeifSizeCheck.h"

using namespace quarlo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // The check alone on the raw bytes (no copy: it must not read outside them).
    heifSizesWithin(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)),
                    maxDecodePixels);
    decodeHeifBytes(bytes);
    return 0;
}
