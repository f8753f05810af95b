// The fast PNG reader against Qt's: whatever it decodes must be what Qt's reader gives for the
// same bytes. Mutations would nearly always break a chunk's checksum, which the reader rejects
// at once, so the checksums are made right again before each run.
#include "FuzzGuiApplication.h"
#include "wallpapers/PngDecoder.h"

#include <cstdlib>
#include <zlib.h>

using namespace quarlo;

static void fixChecksums(QByteArray &file) {
    qsizetype at = 8;
    while (at + 12 <= file.size()) {
        auto *bytes = reinterpret_cast<uchar *>(file.data());
        const quint32 length = quint32(bytes[at]) << 24 | quint32(bytes[at + 1]) << 16 |
                               quint32(bytes[at + 2]) << 8 | quint32(bytes[at + 3]);
        if (length > quint32(file.size() - at - 12))
            return;
        const uLong crc = crc32(0, bytes + at + 4, uInt(length + 4));
        uchar *out = bytes + at + 8 + length;
        out[0] = uchar(crc >> 24), out[1] = uchar(crc >> 16), out[2] = uchar(crc >> 8), out[3] = uchar(crc);
        at += 12 + qsizetype(length);
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    QByteArray file(reinterpret_cast<const char *>(data), qsizetype(size));
    fixChecksums(file);
    const std::optional<QSize> header = PngDecoder::size(file);
    // Pictures over four megapixels are legal but only slow the search down.
    if (!header || qint64(header->width()) * header->height() > 4'000'000)
        return 0;
    const std::optional<QImage> ours = PngDecoder::decode(file, 1 + (size % 3));
    if (!ours)
        return 0;
    if (ours->size() != *header)
        std::abort();
    const QImage qts = QImage::fromData(file, "PNG");
    if (qts.isNull() || qts.convertToFormat(ours->format()) != *ours)
        std::abort();
    return 0;
}
