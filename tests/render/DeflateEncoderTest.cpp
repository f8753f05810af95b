// The deflate encoder: pieces written one after another, each seeing the data before it, inflate
// with zlib to exactly the input, at every effort, for runs, noise, repeated rows and matches at
// the window's very edge; the bytes do not depend on what the encoder object wrote before.
#include "render/DeflateEncoder.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <zlib.h>

using namespace quarlo;

namespace {

QByteArray randomBytes(qsizetype count, quint32 seed) {
    QByteArray bytes(count, Qt::Uninitialized);
    QRandomGenerator random(seed);
    for (char &b : bytes)
        b = char(random.generate() & 0xff);
    return bytes;
}

// Rows like a filtered picture's: mostly the row above, with a few changed bytes and a stretch
// of noise, so every kind of symbol and many blocks occur.
QByteArray pictureRows(int rows, int rowBytes) {
    QByteArray bytes;
    QRandomGenerator random(5);
    QByteArray row = randomBytes(rowBytes, 9);
    for (int y = 0; y < rows; ++y) {
        for (int k = 0; k < 6; ++k)
            row[int(random.bounded(rowBytes))] = char(random.generate() & 0xff);
        QByteArray out = row;
        for (int x = 0; x < rowBytes / 10; ++x)
            out[x] = char(random.generate() & 3);
        bytes += out;
    }
    return bytes;
}

QByteArray inflateRaw(const QByteArray &stream, qsizetype expected, bool &complete) {
    z_stream z{};
    inflateInit2(&z, -15);
    QByteArray out(expected + 64, Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(stream.constData()));
    z.avail_in = uInt(stream.size());
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = uInt(out.size());
    const int result = inflate(&z, Z_FINISH);
    complete = result == Z_STREAM_END && z.avail_in == 0;
    out.resize(qsizetype(z.total_out));
    inflateEnd(&z);
    return out;
}

// The input in pieces of `piece` bytes (0: one piece), each encoded with all that came before as
// its history, joined.
QByteArray encodeInPieces(const QByteArray &input, qsizetype piece, int effort) {
    DeflateEncoder encoder;
    QByteArray stream;
    const auto *data = reinterpret_cast<const uchar *>(input.constData());
    qsizetype at = 0;
    do {
        const qsizetype take = piece > 0 ? std::min(piece, input.size() - at) : input.size();
        encoder.encode(data, at, at + take, at + take == input.size(), effort, stream);
        at += take;
    } while (at < input.size());
    return stream;
}

struct Case {
    const char *name;
    QByteArray input;
};

TEST(DeflateEncoder, PiecesInflateToTheInputAtEveryEffort) {
    const QByteArray noise = randomBytes(200000, 1);
    const QByteArray window = randomBytes(32768, 2);
    const QByteArray tooFar = randomBytes(40000, 3);
    const std::vector<Case> cases = {
        {"empty", QByteArray()},
        {"one byte", QByteArray("x")},
        {"three bytes", QByteArray("abc")},
        {"short repeats", QByteArray("abcabcabcabcabcabcabcabc")},
        {"zeros", QByteArray(300000, '\0')},
        {"noise", noise},
        {"picture rows", pictureRows(400, 1201)},
        {"match at 32768", window + window},
        {"match beyond the window", tooFar + tooFar},
    };
    for (const Case &c : cases)
        for (const int effort : {1, 4, 9})
            for (const qsizetype piece : {qsizetype(0), qsizetype(4099), qsizetype(65536)}) {
                const QByteArray stream = encodeInPieces(c.input, piece, effort);
                bool complete = false;
                const QByteArray back = inflateRaw(stream, c.input.size(), complete);
                EXPECT_TRUE(complete) << c.name << " effort " << effort << " piece " << piece;
                EXPECT_TRUE(back == c.input) << c.name << " effort " << effort << " piece " << piece;
            }
}

TEST(DeflateEncoder, ShrinksRunsAndBarelyGrowsNoise) {
    const QByteArray zeros(300000, '\0');
    EXPECT_LT(encodeInPieces(zeros, 0, 4).size(), 1000);
    const QByteArray noise = randomBytes(200000, 4);
    // Stored blocks: a few bytes of header each.
    EXPECT_LE(encodeInPieces(noise, 0, 4).size(), noise.size() + noise.size() / 1000 + 16);
    // Repeated rows shrink about as far as with zlib's fastest level.
    const QByteArray rows = pictureRows(400, 1201);
    uLongf zlibSize = compressBound(uLong(rows.size()));
    QByteArray zlibOut(qsizetype(zlibSize), Qt::Uninitialized);
    compress2(reinterpret_cast<Bytef *>(zlibOut.data()), &zlibSize,
              reinterpret_cast<const Bytef *>(rows.constData()), uLong(rows.size()), 1);
    EXPECT_LE(encodeInPieces(rows, 0, 4).size(), qsizetype(zlibSize) * 105 / 100);
}

TEST(DeflateEncoder, BytesDoNotDependOnWhatTheEncoderDidBefore) {
    const QByteArray input = pictureRows(100, 999);
    const auto *data = reinterpret_cast<const uchar *>(input.constData());
    const qsizetype half = input.size() / 2;
    DeflateEncoder used;
    QByteArray ignored, again, fresh;
    used.encode(data, 0, half, false, 4, ignored);
    used.encode(data, half, input.size(), true, 4, again);
    DeflateEncoder other;
    other.encode(data, half, input.size(), true, 4, fresh);
    EXPECT_EQ(again, fresh);
}

} // namespace
