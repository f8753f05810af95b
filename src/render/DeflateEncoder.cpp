#include "render/DeflateEncoder.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace quarlo {

namespace {

constexpr int windowSize = 32768;
constexpr int windowMask = windowSize - 1;
constexpr int minMatch = 4; // what the hash covers; three-byte matches rarely pay on filtered rows
constexpr int maxMatch = 258;
constexpr int maxHashBits = 16;
constexpr int blockSymbols = 16384;
constexpr int storedMax = 65535;

constexpr int lengthSymbols = 29;
constexpr int distanceSymbols = 30;
constexpr int literalLengthSymbols = 286;
constexpr int codeLengthSymbols = 19;
constexpr int endOfBlock = 256;

constexpr std::array<int, lengthSymbols> lengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                       15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                       67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, lengthSymbols> lengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                        2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, distanceSymbols> distanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, distanceSymbols> distanceExtra = {
    0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
constexpr std::array<int, codeLengthSymbols> codeLengthOrder = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                                11, 4,  12, 3, 13, 2, 14, 1, 15};

struct Tables {
    std::array<uint8_t, maxMatch + 1> lengthCode{};
    std::array<uint8_t, 256> nearDistanceCode{}; // by distance - 1
    std::array<uint8_t, 256> farDistanceCode{};  // by (distance - 1) >> 7
    constexpr Tables() {
        for (int c = 0; c < lengthSymbols; ++c)
            for (int l = lengthBase[c]; l < lengthBase[c] + (1 << lengthExtra[c]) && l <= maxMatch; ++l)
                lengthCode[l] = uint8_t(c);
        lengthCode[maxMatch] = lengthSymbols - 1; // 258 has its own code, not 227 + 31
        for (int c = 0; c < distanceSymbols; ++c)
            for (int d = distanceBase[c]; d < distanceBase[c] + (1 << distanceExtra[c]); ++d) {
                if (d <= 256)
                    nearDistanceCode[d - 1] = uint8_t(c);
                else
                    farDistanceCode[(d - 1) >> 7] = uint8_t(c);
            }
    }
};
constexpr Tables tables;

inline int distanceCode(int distance) {
    return distance <= 256 ? tables.nearDistanceCode[distance - 1]
                           : tables.farDistanceCode[(distance - 1) >> 7];
}

inline uint32_t load32(const uchar *p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

inline uint64_t load64(const uchar *p) {
    uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}

inline uint32_t hashAt(const uchar *p, int shift) {
    return (load32(p) * 2654435761u) >> shift;
}

// Bytes in common at a and b, knowing the first minMatch agree, up to `limit`.
inline int matchLength(const uchar *a, const uchar *b, int limit) {
    int length = minMatch;
    while (length + 8 <= limit) {
        const uint64_t difference = load64(a + length) ^ load64(b + length);
        if (difference != 0)
            return length + (__builtin_ctzll(difference) >> 3);
        length += 8;
    }
    while (length < limit && a[length] == b[length])
        ++length;
    return length;
}

// How hard a position's candidates are searched, by effort, as zlib's levels do.
struct Effort {
    int chain;       // candidates tried
    int good;        // a match this long quarters the search for a better one at the next byte
    int lazy;        // a match shorter than this is checked against the next byte's
    int nice;        // a match this long ends the search
    int insertLimit; // positions inside a longer match are skipped, but for its last few
};
// Stopping at the first long match costs a lot on screenshots: an early candidate often matches
// some tens of bytes where a later one (the row above) matches hundreds.
constexpr std::array<Effort, 9> efforts = {{{4, 4, 0, 64, 8},
                                            {6, 4, 0, 128, 16},
                                            {8, 4, 0, 258, 16},
                                            {10, 4, 4, 258, 16},
                                            {16, 8, 8, 258, 32},
                                            {32, 8, 16, 258, 64},
                                            {64, 16, 32, 258, 128},
                                            {256, 32, 128, 258, 258},
                                            {1024, 32, 258, 258, 258}}};
constexpr int tailInserted = 3;

// Code lengths no longer than `limit` for symbols of the given frequencies (0 for absent ones).
// A too deep tree is rebuilt from halved frequencies, which always ends: equal weights give a
// balanced tree far below the limits deflate sets.
void buildLengths(const uint32_t *frequencies, int count, int limit, uint8_t *lengths) {
    std::array<uint32_t, literalLengthSymbols> weights{};
    std::copy(frequencies, frequencies + count, weights.begin());
    std::fill(lengths, lengths + count, uint8_t(0));
    for (;;) {
        std::array<std::pair<uint32_t, int>, literalLengthSymbols> leaves;
        int n = 0;
        for (int s = 0; s < count; ++s)
            if (weights[size_t(s)] > 0)
                leaves[size_t(n++)] = {weights[size_t(s)], s};
        if (n == 0)
            return;
        if (n == 1) {
            lengths[leaves[0].second] = 1;
            return;
        }
        std::sort(leaves.begin(), leaves.begin() + n);
        // Two queues: the sorted leaves, and the internal nodes, made in order of weight.
        std::array<uint64_t, 2 * literalLengthSymbols> weight{};
        std::array<int, 2 * literalLengthSymbols> parent{};
        for (int i = 0; i < n; ++i)
            weight[size_t(i)] = leaves[size_t(i)].first;
        int leaf = 0, node = n;
        auto takeSmallest = [&](int made) {
            if (leaf < n && (node >= made || weight[size_t(leaf)] <= weight[size_t(node)]))
                return leaf++;
            return node++;
        };
        for (int made = n; made < 2 * n - 1; ++made) {
            const int a = takeSmallest(made);
            const int b = takeSmallest(made);
            weight[size_t(made)] = weight[size_t(a)] + weight[size_t(b)];
            parent[size_t(a)] = parent[size_t(b)] = made;
        }
        std::array<int, 2 * literalLengthSymbols> depth{};
        depth[size_t(2 * n - 2)] = 0;
        int deepest = 0;
        for (int i = 2 * n - 3; i >= 0; --i) {
            depth[size_t(i)] = depth[size_t(parent[size_t(i)])] + 1;
            if (i < n)
                deepest = std::max(deepest, depth[size_t(i)]);
        }
        if (deepest <= limit) {
            for (int i = 0; i < n; ++i)
                lengths[leaves[size_t(i)].second] = uint8_t(depth[size_t(i)]);
            return;
        }
        for (int s = 0; s < count; ++s)
            if (weights[size_t(s)] > 0)
                weights[size_t(s)] = (weights[size_t(s)] >> 1) | 1;
    }
}

// Canonical codes for the lengths, bit-reversed since deflate sends Huffman codes first bit first.
void buildCodes(const uint8_t *lengths, int count, uint16_t *codes) {
    std::array<int, 16> perLength{};
    for (int s = 0; s < count; ++s)
        ++perLength[lengths[s]];
    perLength[0] = 0;
    std::array<int, 16> next{};
    int code = 0;
    for (int bits = 1; bits < 16; ++bits) {
        code = (code + perLength[size_t(bits - 1)]) << 1;
        next[size_t(bits)] = code;
    }
    for (int s = 0; s < count; ++s) {
        const int bits = lengths[s];
        if (bits == 0) {
            codes[s] = 0;
            continue;
        }
        int c = next[size_t(bits)]++, reversed = 0;
        for (int i = 0; i < bits; ++i, c >>= 1)
            reversed = (reversed << 1) | (c & 1);
        codes[s] = uint16_t(reversed);
    }
}

// A bit stream appended to a byte array, least significant bit first.
class BitWriter {
public:
    explicit BitWriter(QByteArray &out)
        : m_out(out)
        , m_at(out.size()) {}

    // Room for `bytes` more output, so put() and putBytes() need no checks.
    void reserve(qsizetype bytes) {
        const qsizetype needed = m_at + bytes + 16;
        if (m_out.size() < needed)
            m_out.resize(std::max(needed, m_out.size() * 2));
    }
    // Up to 32 bits at a time.
    void put(uint32_t bits, int count) {
        m_buffer |= uint64_t(bits) << m_count;
        m_count += count;
        if (m_count >= 32) {
            const auto word = uint32_t(m_buffer);
            std::memcpy(m_out.data() + m_at, &word, 4);
            m_at += 4;
            m_buffer >>= 32;
            m_count -= 32;
        }
    }
    void alignToByte() {
        while (m_count > 0) {
            m_out.data()[m_at++] = char(m_buffer & 0xff);
            m_buffer >>= 8;
            m_count = std::max(0, m_count - 8);
        }
        m_buffer = 0;
    }
    void putBytes(const uchar *bytes, qsizetype count) {
        std::memcpy(m_out.data() + m_at, bytes, size_t(count));
        m_at += count;
    }
    void finish() {
        alignToByte();
        m_out.resize(m_at);
    }

private:
    QByteArray &m_out;
    qsizetype m_at;
    uint64_t m_buffer = 0;
    int m_count = 0;
};

// A symbol: a literal byte (distance 0), or a match's length | distance << 9.
inline uint32_t literalSymbol(uchar byte) {
    return byte;
}
inline uint32_t matchSymbol(int length, int distance) {
    return uint32_t(length) | uint32_t(distance) << 9;
}

struct Frequencies {
    std::array<uint32_t, literalLengthSymbols> literalLength{};
    std::array<uint32_t, distanceSymbols> distance{};
};

struct Code {
    std::array<uint8_t, literalLengthSymbols> literalLengthBits{};
    std::array<uint16_t, literalLengthSymbols> literalLengthCodes{};
    std::array<uint8_t, distanceSymbols> distanceBits{};
    std::array<uint16_t, distanceSymbols> distanceCodes{};
};

Code fixedCode() {
    Code code;
    // The fixed code has 288 literal/length codes; the two never sent still take their places.
    std::array<uint8_t, 288> bits{};
    std::array<uint16_t, 288> codes{};
    for (int s = 0; s < 288; ++s)
        bits[size_t(s)] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
    buildCodes(bits.data(), 288, codes.data());
    std::copy_n(bits.begin(), literalLengthSymbols, code.literalLengthBits.begin());
    std::copy_n(codes.begin(), literalLengthSymbols, code.literalLengthCodes.begin());
    code.distanceBits.fill(5);
    buildCodes(code.distanceBits.data(), distanceSymbols, code.distanceCodes.data());
    return code;
}

// Bits the symbols take in `code`, extra bits included.
uint64_t symbolBits(const Frequencies &f, const Code &code) {
    uint64_t bits = 0;
    for (int s = 0; s < literalLengthSymbols; ++s) {
        bits += uint64_t(f.literalLength[size_t(s)]) * code.literalLengthBits[size_t(s)];
        if (s > endOfBlock)
            bits += uint64_t(f.literalLength[size_t(s)]) * uint64_t(lengthExtra[size_t(s - endOfBlock - 1)]);
    }
    for (int d = 0; d < distanceSymbols; ++d)
        bits += uint64_t(f.distance[size_t(d)]) *
                (code.distanceBits[size_t(d)] + uint64_t(distanceExtra[size_t(d)]));
    return bits;
}

// A dynamic block's code and the header that describes it.
struct DynamicHeader {
    Code code;
    int literalLengthCount = 0;
    int distanceCount = 0;
    int codeLengthCount = 0;
    std::array<uint8_t, codeLengthSymbols> codeLengthBits{};
    std::array<uint16_t, codeLengthSymbols> codeLengthCodes{};
    std::vector<std::pair<uint8_t, uint8_t>> runs; // code-length symbol, its extra value
    uint64_t bits = 0;                             // the header's size
};

DynamicHeader dynamicHeader(Frequencies f) {
    DynamicHeader h;
    // A code needs two symbols to be complete; a lone symbol gets a partner that is never sent.
    auto atLeastTwo = [](uint32_t *freq, int count) {
        int used = 0;
        for (int s = 0; s < count; ++s)
            used += freq[s] > 0;
        for (int s = 0; used < 2 && s < count; ++s)
            if (freq[s] == 0) {
                freq[s] = 1;
                ++used;
            }
    };
    atLeastTwo(f.literalLength.data(), literalLengthSymbols);
    atLeastTwo(f.distance.data(), distanceSymbols);
    buildLengths(f.literalLength.data(), literalLengthSymbols, 15, h.code.literalLengthBits.data());
    buildLengths(f.distance.data(), distanceSymbols, 15, h.code.distanceBits.data());
    buildCodes(h.code.literalLengthBits.data(), literalLengthSymbols, h.code.literalLengthCodes.data());
    buildCodes(h.code.distanceBits.data(), distanceSymbols, h.code.distanceCodes.data());

    h.literalLengthCount = literalLengthSymbols;
    while (h.literalLengthCount > 257 && h.code.literalLengthBits[size_t(h.literalLengthCount - 1)] == 0)
        --h.literalLengthCount;
    h.distanceCount = distanceSymbols;
    while (h.distanceCount > 1 && h.code.distanceBits[size_t(h.distanceCount - 1)] == 0)
        --h.distanceCount;

    std::array<uint8_t, literalLengthSymbols + distanceSymbols> all{};
    std::copy_n(h.code.literalLengthBits.begin(), h.literalLengthCount, all.begin());
    std::copy_n(h.code.distanceBits.begin(), h.distanceCount, all.begin() + h.literalLengthCount);
    const int total = h.literalLengthCount + h.distanceCount;
    std::array<uint32_t, codeLengthSymbols> codeLengthFrequencies{};
    auto addRun = [&](int symbol, int extra) {
        h.runs.emplace_back(uint8_t(symbol), uint8_t(extra));
        ++codeLengthFrequencies[size_t(symbol)];
    };
    for (int i = 0; i < total;) {
        const int value = all[size_t(i)];
        int run = 1;
        while (i + run < total && all[size_t(i + run)] == value)
            ++run;
        i += run;
        if (value == 0) {
            while (run >= 11) {
                const int take = std::min(run, 138);
                addRun(18, take - 11);
                run -= take;
            }
            if (run >= 3) {
                addRun(17, run - 3);
                run = 0;
            }
        } else {
            addRun(value, 0);
            --run;
            while (run >= 3) {
                const int take = std::min(run, 6);
                addRun(16, take - 3);
                run -= take;
            }
        }
        for (; run > 0; --run)
            addRun(value, 0);
    }
    atLeastTwo(codeLengthFrequencies.data(), codeLengthSymbols);
    buildLengths(codeLengthFrequencies.data(), codeLengthSymbols, 7, h.codeLengthBits.data());
    buildCodes(h.codeLengthBits.data(), codeLengthSymbols, h.codeLengthCodes.data());
    h.codeLengthCount = codeLengthSymbols;
    while (h.codeLengthCount > 4 &&
           h.codeLengthBits[size_t(codeLengthOrder[size_t(h.codeLengthCount - 1)])] == 0)
        --h.codeLengthCount;

    h.bits = 5 + 5 + 4 + 3 * uint64_t(h.codeLengthCount);
    for (const auto &[symbol, extra] : h.runs)
        h.bits += h.codeLengthBits[symbol] + (symbol == 16 ? 2 : symbol == 17 ? 3 : symbol == 18 ? 7 : 0);
    return h;
}

void writeSymbols(BitWriter &out, const uint32_t *symbols, int count, const Code &code) {
    for (int i = 0; i < count; ++i) {
        const uint32_t symbol = symbols[i];
        const int distance = int(symbol >> 9);
        if (distance == 0) {
            out.put(code.literalLengthCodes[symbol], code.literalLengthBits[symbol]);
            continue;
        }
        const int length = int(symbol & 0x1ff);
        const int lc = tables.lengthCode[size_t(length)];
        const int ls = endOfBlock + 1 + lc;
        out.put(code.literalLengthCodes[size_t(ls)] | uint32_t(length - lengthBase[size_t(lc)])
                                                          << code.literalLengthBits[size_t(ls)],
                code.literalLengthBits[size_t(ls)] + lengthExtra[size_t(lc)]);
        const int dc = distanceCode(distance);
        out.put(code.distanceCodes[size_t(dc)] | uint32_t(distance - distanceBase[size_t(dc)])
                                                     << code.distanceBits[size_t(dc)],
                code.distanceBits[size_t(dc)] + distanceExtra[size_t(dc)]);
    }
    out.put(code.literalLengthCodes[endOfBlock], code.literalLengthBits[endOfBlock]);
}

void writeStored(BitWriter &out, const uchar *bytes, qsizetype count, bool final) {
    out.reserve(count + 5 * (count / storedMax + 1));
    do {
        const qsizetype take = std::min<qsizetype>(count, storedMax);
        count -= take;
        out.put(final && count == 0 ? 1 : 0, 3);
        out.alignToByte();
        const auto length = uint16_t(take);
        const uchar header[4] = {uchar(length & 0xff), uchar(length >> 8), uchar(~length & 0xff),
                                 uchar((~length >> 8) & 0xff)};
        out.putBytes(header, 4);
        out.putBytes(bytes, take);
        bytes += take;
    } while (count > 0);
}

// Writes the symbols for raw[0, rawBytes) as whichever block is smallest: dynamic, fixed or stored.
void writeBlock(BitWriter &out, const uint32_t *symbols, int count, const Frequencies &frequencies,
                const uchar *raw, qsizetype rawBytes, bool final) {
    static const Code fixed = fixedCode();
    Frequencies f = frequencies;
    f.literalLength[endOfBlock] = 1;
    const DynamicHeader dynamic = dynamicHeader(f);
    const uint64_t dynamicBits = 3 + dynamic.bits + symbolBits(f, dynamic.code);
    const uint64_t fixedBits = 3 + symbolBits(f, fixed);
    const uint64_t storedBits = 8 * uint64_t(rawBytes + 5 * (rawBytes / storedMax + 1)) + 7;
    if (storedBits < std::min(dynamicBits, fixedBits)) {
        writeStored(out, raw, rawBytes, final);
        return;
    }
    out.reserve(qsizetype(std::min(dynamicBits, fixedBits) / 8) + 8);
    if (fixedBits <= dynamicBits) {
        out.put((final ? 1 : 0) | 1 << 1, 3);
        writeSymbols(out, symbols, count, fixed);
        return;
    }
    out.put((final ? 1 : 0) | 2 << 1, 3);
    out.put(uint32_t(dynamic.literalLengthCount - 257) | uint32_t(dynamic.distanceCount - 1) << 5 |
                uint32_t(dynamic.codeLengthCount - 4) << 10,
            14);
    for (int i = 0; i < dynamic.codeLengthCount; ++i)
        out.put(dynamic.codeLengthBits[size_t(codeLengthOrder[size_t(i)])], 3);
    for (const auto &[symbol, extra] : dynamic.runs) {
        out.put(dynamic.codeLengthCodes[symbol], dynamic.codeLengthBits[symbol]);
        if (symbol >= 16)
            out.put(extra, symbol == 16 ? 2 : symbol == 17 ? 3 : 7);
    }
    writeSymbols(out, symbols, count, dynamic.code);
}

} // namespace

DeflateEncoder::DeflateEncoder()
    : m_head(size_t(1) << maxHashBits)
    , m_prev(windowSize)
    , m_symbols(blockSymbols) {}

void DeflateEncoder::encode(const uchar *data, qsizetype historyBytes, qsizetype size, bool last, int effort,
                            QByteArray &output) {
    // Positions are 32-bit: history beyond the window is never looked at, and a very large piece
    // goes as several.
    size = std::max<qsizetype>(size, 0);
    historyBytes = std::clamp<qsizetype>(historyBytes, 0, size);
    if (historyBytes > windowSize) {
        const qsizetype unused = historyBytes - windowSize;
        data += unused;
        historyBytes -= unused;
        size -= unused;
    }
    constexpr qsizetype largestPiece = qsizetype(1) << 30;
    if (size - historyBytes > largestPiece) {
        for (qsizetype at = historyBytes; at < size;) {
            const qsizetype end = std::min(size, at + largestPiece);
            const qsizetype from = std::max<qsizetype>(0, at - windowSize);
            encode(data + from, at - from, end - from, last && end == size, effort, output);
            at = end;
        }
        return;
    }
    const Effort e = efforts[size_t(std::clamp(effort, 1, 9) - 1)];
    BitWriter out(output);
    // A small piece gets a small table: clearing the whole one would cost more than its matching.
    int hashBits = 10;
    while (hashBits < maxHashBits && (qsizetype(1) << hashBits) < std::min<qsizetype>(size, windowSize) * 2)
        ++hashBits;
    const int shift = 32 - hashBits;
    std::fill_n(m_head.begin(), size_t(1) << hashBits, -1);
    std::int32_t *head = m_head.data();
    std::int32_t *prev = m_prev.data();
    uint32_t *symbols = m_symbols.data();
    int symbolCount = 0;
    Frequencies frequencies;

    // Positions are counted from `data`; the encoder never looks further back than the window.
    const qsizetype start = historyBytes;
    const qsizetype hashable = size - minMatch; // the last position whose hash can be read
    qsizetype inserted = std::max<qsizetype>(0, start - windowSize);
    auto insertUpTo = [&](qsizetype end) {
        end = std::min(end, hashable + 1);
        for (; inserted < end; ++inserted) {
            const uint32_t h = hashAt(data + inserted, shift);
            prev[inserted & windowMask] = head[h];
            head[h] = std::int32_t(inserted);
        }
    };
    insertUpTo(start);

    // The longest match for `at` among the candidates its hash chain offers.
    auto longestMatch = [&](qsizetype at, int chain, int &distance) {
        const int limit = int(std::min<qsizetype>(maxMatch, size - at));
        int best = minMatch - 1;
        if (limit < minMatch)
            return best;
        const uchar *here = data + at;
        const uint32_t first = load32(here);
        std::int32_t candidate = head[hashAt(here, shift)];
        while (candidate >= 0 && at - candidate <= windowSize && chain-- > 0) {
            const uchar *there = data + candidate;
            // The chain is a walk through memory: the next candidate's bytes are asked for while
            // this one is compared.
            const std::int32_t next = prev[candidate & windowMask];
            if (next >= 0)
                __builtin_prefetch(data + next + best);
            if (there[best] == here[best] && load32(there) == first) {
                const int length = matchLength(there, here, limit);
                if (length > best) {
                    best = length;
                    distance = int(at - candidate);
                    if (length >= e.nice || length == limit)
                        break;
                }
            }
            if (next >= candidate)
                break;
            candidate = next;
        }
        return best;
    };

    qsizetype blockStart = start;
    auto flush = [&](qsizetype end, bool final) {
        writeBlock(out, symbols, symbolCount, frequencies, data + blockStart, end - blockStart, final);
        symbolCount = 0;
        frequencies = Frequencies();
        blockStart = end;
    };
    auto literal = [&](qsizetype at) {
        const uchar byte = data[at];
        symbols[symbolCount++] = literalSymbol(byte);
        ++frequencies.literalLength[byte];
    };
    auto match = [&](int length, int distance) {
        symbols[symbolCount++] = matchSymbol(length, distance);
        ++frequencies.literalLength[size_t(endOfBlock + 1 + tables.lengthCode[size_t(length)])];
        ++frequencies.distance[size_t(distanceCode(distance))];
    };

    qsizetype at = start;
    while (at < size) {
        if (symbolCount >= blockSymbols - 2)
            flush(at, false);
        int distance = 0;
        int length = longestMatch(at, e.chain, distance);
        insertUpTo(at + 1);
        // A short match is worth giving up for a longer one a byte later.
        while (length >= minMatch && length < e.lazy && at + 1 < size) {
            int nextDistance = 0;
            const int next = longestMatch(at + 1, length >= e.good ? e.chain >> 2 : e.chain, nextDistance);
            insertUpTo(at + 2);
            if (next <= length)
                break;
            literal(at);
            ++at;
            length = next;
            distance = nextDistance;
            if (symbolCount >= blockSymbols - 2)
                break;
        }
        if (length < minMatch) {
            literal(at);
            ++at;
            continue;
        }
        match(length, distance);
        // Inside a long match only the last positions go into the table: the next search starts
        // there, and a later copy of this stretch is found through its start.
        if (length > e.insertLimit)
            inserted = std::max(inserted, at + length - tailInserted);
        insertUpTo(at + length);
        at += length;
    }

    if (last) {
        if (symbolCount > 0 || blockStart < size)
            flush(size, true);
        else
            writeBlock(out, symbols, 0, Frequencies(), data + size, 0, true);
    } else {
        if (symbolCount > 0)
            flush(size, false);
        // An empty stored block brings the stream to a byte boundary, as a sync flush does.
        writeStored(out, data + size, 0, false);
    }
    out.finish();
}

} // namespace quarlo
