// The direct JPEG reader against Qt's: whatever it decodes at full size must be what Qt's reader
// gives for the same bytes; reduced decodes must only not fail unsafely.
#include "FuzzGuiApplication.h"
#include "wallpapers/JpegDecoder.h"

#include <QColorSpace>
#include <cstdlib>

using namespace quarlo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray file(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<QSize> stored = JpegDecoder::size(file);
    // Pictures over four megapixels are legal but only slow the search down.
    if (!stored || qint64(stored->width()) * stored->height() > 4'000'000)
        return 0;
    JpegDecoder::decode(file, 1 << (size % 4));
    const std::optional<QImage> ours = JpegDecoder::decode(file);
    if (!ours)
        return 0;
    if (ours->size() != *stored)
        std::abort();
    QImage qts = QImage::fromData(file, "JPEG");
    if (qts.isNull())
        std::abort();
    qts.setColorSpace(QColorSpace()); // not read by the direct reader
    if (qts.convertToFormat(ours->format()) != *ours)
        std::abort();
    return 0;
}
