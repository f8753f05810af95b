#pragma once
// Raw deflate (RFC 1951) for the PNG encoder's pieces, written for speed on what exports are made
// of: long runs and rows that repeat the row above once filtered, where most of the time goes into
// matches of the longest length. Inside a long match only its last positions are remembered, so a
// run costs about a comparison per eight bytes instead of a hash update per byte.
//
// Guarantees: the output inflates to exactly the input; a piece may refer back into the data
// given as its history (at most the last 32 KiB of it); a piece that is not the last ends on a
// byte boundary without a final block, so pieces written one after another form one stream, as
// zlib's sync flush does; a block that would not shrink is stored, so the output is never more than
// a few bytes per 64 KiB larger than the input. The output depends only on the input and the
// effort, never on which thread or encoder object wrote it.
#include <QByteArray>
#include <cstdint>
#include <vector>

namespace quarlo {

class DeflateEncoder {
public:
    DeflateEncoder();

    // Appends to `out` the blocks for data[historyBytes, size). data[0, historyBytes) is the
    // stream's data just before the piece. `effort` runs from 1 (fastest) to 9 (smallest).
    void encode(const uchar *data, qsizetype historyBytes, qsizetype size, bool last, int effort,
                QByteArray &out);

private:
    // Kept from piece to piece so a thread allocates its tables once.
    std::vector<std::int32_t> m_head;
    std::vector<std::int32_t> m_prev;
    std::vector<std::uint32_t> m_symbols;
};

} // namespace quarlo
