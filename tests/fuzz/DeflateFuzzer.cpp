// The deflate encoder on any bytes, cut into pieces that each see what came before: zlib must
// inflate the joined pieces to exactly the input, to the last byte of the stream.
#include "render/DeflateEncoder.h"

#include <cstdlib>
#include <cstring>
#include <zlib.h>

using namespace quarlo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 3)
        return 0;
    // The first byte picks the effort, the next two the piece size (0: one piece).
    const int effort = 1 + data[0] % 9;
    const uchar *input = data + 3;
    const auto length = qsizetype(size - 3);
    // At most 64 pieces: each one clears the encoder's tables, which tiny pieces would spend
    // all the time on.
    qsizetype piece = qsizetype(data[1]) << 8 | data[2];
    if (piece > 0)
        piece = std::max(piece, (length + 63) / 64);

    DeflateEncoder encoder;
    QByteArray stream;
    qsizetype at = 0;
    do {
        const qsizetype take = piece > 0 ? std::min(piece, length - at) : length;
        encoder.encode(input, at, at + take, at + take == length, effort, stream);
        at += take;
    } while (at < length);

    QByteArray back(length + 1, Qt::Uninitialized);
    z_stream z{};
    inflateInit2(&z, -15);
    z.next_in = reinterpret_cast<Bytef *>(stream.data());
    z.avail_in = uInt(stream.size());
    z.next_out = reinterpret_cast<Bytef *>(back.data());
    z.avail_out = uInt(back.size());
    const int result = inflate(&z, Z_FINISH);
    const bool same = result == Z_STREAM_END && z.avail_in == 0 && qsizetype(z.total_out) == length &&
                      std::memcmp(back.constData(), input, size_t(length)) == 0;
    inflateEnd(&z);
    if (!same)
        std::abort();
    return 0;
}
