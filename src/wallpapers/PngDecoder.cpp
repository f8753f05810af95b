#include "wallpapers/PngDecoder.h"

#include "core/ImageMemory.h"
#include "wallpapers/DecodeLimits.h"

#include <QThread>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <libdeflate.h>
#include <thread>
#include <vector>

namespace quarlo {

namespace {

constexpr char signature[] = "\x89PNG\r\n\x1a\n";

struct Header {
    int width = 0;
    int height = 0;
    int bpp = 0; // bytes per pixel: 3 or 4
};

quint32 bigEndian(const char *p) {
    return qFromBigEndian<quint32>(p);
}

// IHDR of a PNG this reader handles.
std::optional<Header> readHeader(const QByteArray &file) {
    if (file.size() < 8 + 25 || std::memcmp(file.constData(), signature, 8) != 0)
        return std::nullopt;
    const char *p = file.constData() + 8;
    if (bigEndian(p) != 13 || std::memcmp(p + 4, "IHDR", 4) != 0)
        return std::nullopt;
    const quint32 width = bigEndian(p + 8), height = bigEndian(p + 12);
    const auto depth = uchar(p[16]), colour = uchar(p[17]);
    const auto compression = uchar(p[18]), filter = uchar(p[19]), interlace = uchar(p[20]);
    if (depth != 8 || (colour != 2 && colour != 6) || compression != 0 || filter != 0 || interlace != 0)
        return std::nullopt;
    if (width > 0x7fffffffu || height > 0x7fffffffu || !withinDecodeLimit(width, height))
        return std::nullopt;
    return Header{int(width), int(height), colour == 6 ? 4 : 3};
}

// Chunk types are four ASCII letters; libpng refuses the file otherwise.
bool isChunkType(const char *type) {
    return std::all_of(type, type + 4,
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

bool isCritical(const char *type) {
    return (uchar(type[0]) & 0x20) == 0;
}

// The data of every IDAT chunk joined, and the density; nothing when a chunk is damaged or one
// that changes the pixels (a transparent colour, a palette, an orientation) is present.
struct Chunks {
    QByteArray data;
    int dotsPerMeterX = 0;
    int dotsPerMeterY = 0;
};

std::optional<Chunks> readChunks(const QByteArray &file) {
    Chunks chunks;
    std::vector<std::pair<const char *, qsizetype>> idat;
    qsizetype at = 8;
    bool ended = false, idatDone = false;
    while (!ended) {
        if (file.size() - at < 12)
            return std::nullopt;
        const char *p = file.constData() + at;
        const quint32 length = bigEndian(p);
        const char *type = p + 4;
        if (length > 0x7fffffffu || qsizetype(length) > file.size() - at - 12 || !isChunkType(type))
            return std::nullopt;
        const quint32 crc = bigEndian(p + 8 + length);
        if (libdeflate_crc32(0, type, 4 + length) != crc)
            return std::nullopt;
        const bool isIdat = std::memcmp(type, "IDAT", 4) == 0;
        if (isIdat) {
            if (idatDone)
                return std::nullopt;
            idat.emplace_back(p + 8, qsizetype(length));
        } else if (!idat.empty()) {
            idatDone = true;
        }
        if (std::memcmp(type, "IEND", 4) == 0) {
            ended = true;
        } else if (std::memcmp(type, "pHYs", 4) == 0) {
            if (length == 9 && p[16] == 1) {
                chunks.dotsPerMeterX = int(std::min<quint32>(bigEndian(p + 8), 0x7fffffff));
                chunks.dotsPerMeterY = int(std::min<quint32>(bigEndian(p + 12), 0x7fffffff));
            }
        } else if (std::memcmp(type, "tRNS", 4) == 0 || std::memcmp(type, "eXIf", 4) == 0 ||
                   std::memcmp(type, "PLTE", 4) == 0) {
            return std::nullopt;
        } else if (!isIdat && isCritical(type) && !(at == 8 && std::memcmp(type, "IHDR", 4) == 0)) {
            return std::nullopt;
        }
        at += 12 + qsizetype(length);
    }
    if (idat.empty())
        return std::nullopt;
    qsizetype total = 0;
    for (const auto &[data, length] : idat)
        total += length;
    chunks.data.reserve(total);
    for (const auto &[data, length] : idat)
        chunks.data.append(data, length);
    return chunks;
}

[[maybe_unused]] inline uchar paeth(int a, int b, int c) {
    const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
    return uchar(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

#if defined(__SSE2__)
// Sub, Average and Paeth depend on the pixel to the left, so they run a pixel at a time, its
// channels side by side in 16-bit lanes (as libpng's own SSE2 filters do).
// Pixels move through general registers: a three-byte copy through memory would make each load
// wait for the stores before it.
template<int bpp> inline __m128i loadPixel(const uchar *p) {
    quint32 v;
    if constexpr (bpp == 4)
        std::memcpy(&v, p, 4);
    else
        v = quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16;
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(v)), _mm_setzero_si128());
}

template<int bpp> inline void storePixel(uchar *p, __m128i v) {
    const auto bytes = quint32(_mm_cvtsi128_si32(_mm_packus_epi16(v, v)));
    if constexpr (bpp == 4) {
        std::memcpy(p, &bytes, 4);
    } else {
        p[0] = uchar(bytes);
        p[1] = uchar(bytes >> 8);
        p[2] = uchar(bytes >> 16);
    }
}

inline __m128i absolute(__m128i v) {
    return _mm_max_epi16(v, _mm_sub_epi16(_mm_setzero_si128(), v));
}

inline __m128i select(__m128i mask, __m128i yes, __m128i no) {
    return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}

// Lanes hold bytes, so a sum modulo 256 is an 8-bit add (the high bytes stay zero).
template<int bpp> void unfilterSub(uchar *row, int length) {
    __m128i a = _mm_setzero_si128();
    for (int i = 0; i < length; i += bpp) {
        a = _mm_add_epi8(loadPixel<bpp>(row + i), a);
        storePixel<bpp>(row + i, a);
    }
}

template<int bpp> void unfilterAverage(uchar *row, const uchar *prior, int length) {
    __m128i a = _mm_setzero_si128();
    for (int i = 0; i < length; i += bpp) {
        const __m128i average = _mm_srli_epi16(_mm_add_epi16(a, loadPixel<bpp>(prior + i)), 1);
        a = _mm_add_epi8(loadPixel<bpp>(row + i), average);
        storePixel<bpp>(row + i, a);
    }
}

template<int bpp> void unfilterPaeth(uchar *row, const uchar *prior, int length) {
    __m128i a = _mm_setzero_si128(), c = _mm_setzero_si128();
    for (int i = 0; i < length; i += bpp) {
        const __m128i b = loadPixel<bpp>(prior + i);
        const __m128i bc = _mm_sub_epi16(b, c), ac = _mm_sub_epi16(a, c);
        const __m128i pa = absolute(bc), pb = absolute(ac), pc = absolute(_mm_add_epi16(bc, ac));
        const __m128i smallest = _mm_min_epi16(pc, _mm_min_epi16(pa, pb));
        const __m128i nearest =
            select(_mm_cmpeq_epi16(smallest, pa), a, select(_mm_cmpeq_epi16(smallest, pb), b, c));
        a = _mm_add_epi8(loadPixel<bpp>(row + i), nearest);
        storePixel<bpp>(row + i, a);
        c = b;
    }
}
#else
template<int bpp> void unfilterSub(uchar *row, int length) {
    for (int i = bpp; i < length; ++i)
        row[i] = uchar(row[i] + row[i - bpp]);
}

template<int bpp> void unfilterAverage(uchar *row, const uchar *prior, int length) {
    for (int i = 0; i < bpp; ++i)
        row[i] = uchar(row[i] + (prior[i] >> 1));
    for (int i = bpp; i < length; ++i)
        row[i] = uchar(row[i] + ((row[i - bpp] + prior[i]) >> 1));
}

template<int bpp> void unfilterPaeth(uchar *row, const uchar *prior, int length) {
    for (int i = 0; i < bpp; ++i)
        row[i] = uchar(row[i] + prior[i]);
    for (int i = bpp; i < length; ++i)
        row[i] = uchar(row[i] + paeth(row[i - bpp], prior[i], prior[i - bpp]));
}
#endif

// Undoes the filter of one row in place; `prior` is the row above, already unfiltered (zeros
// for the first row, as PNG defines).
template<int bpp> bool unfilter(uchar filter, uchar *row, const uchar *prior, int length) {
    switch (filter) {
    case 0:
        return true;
    case 1:
        unfilterSub<bpp>(row, length);
        return true;
    case 2:
        for (int i = 0; i < length; ++i)
            row[i] = uchar(row[i] + prior[i]);
        return true;
    case 3:
        unfilterAverage<bpp>(row, prior, length);
        return true;
    case 4:
        unfilterPaeth<bpp>(row, prior, length);
        return true;
    default:
        return false;
    }
}

// One unfiltered row into the picture's row: 0xffRRGGBB, or 0xAARRGGBB not premultiplied.
template<int bpp> void expand(const uchar *row, quint32 *out, int width) {
    for (int x = 0; x < width; ++x, row += bpp) {
        const quint32 alpha = bpp == 4 ? row[3] : 0xff;
        out[x] = alpha << 24 | quint32(row[0]) << 16 | quint32(row[1]) << 8 | row[2];
    }
}

// Rows [begin, end), the first of which does not refer to the row above.
struct Target {
    uchar *pixels;
    qsizetype stride;
    int width;
};

template<int bpp>
bool decodeRows(uchar *raw, qsizetype rowBytes, int begin, int end, const Target &target,
                const uchar *zeros) {
    const int length = int(rowBytes - 1);
    for (int y = begin; y < end; ++y) {
        uchar *row = raw + qsizetype(y) * rowBytes;
        const uchar *prior = y > 0 ? row - rowBytes + 1 : zeros;
        if (!unfilter<bpp>(row[0], row + 1, prior, length))
            return false;
        expand<bpp>(row + 1, reinterpret_cast<quint32 *>(target.pixels + y * target.stride), target.width);
    }
    return true;
}

int threadsToUse(int threads) {
    return threads > 0 ? threads : std::max(1, QThread::idealThreadCount());
}

} // namespace

namespace PngDecoder {

std::optional<QSize> size(const QByteArray &file) {
    const std::optional<Header> header = readHeader(file);
    if (!header)
        return std::nullopt;
    return QSize(header->width, header->height);
}

std::optional<QImage> decode(const QByteArray &file, int threads) {
    const std::optional<Header> header = readHeader(file);
    if (!header)
        return std::nullopt;
    const std::optional<Chunks> chunks = readChunks(file);
    if (!chunks)
        return std::nullopt;
    const qsizetype rowBytes = qsizetype(header->width) * header->bpp + 1;
    const qsizetype rawBytes = rowBytes * header->height;
    // The filtered rows as one line of bytes, in memory of the same kind as the picture's.
    QImage raw =
        allocateImage(QSize(int(std::min<qsizetype>(rawBytes, 0x7fffffff)), 1), QImage::Format_Grayscale8);
    if (raw.isNull() || rawBytes > 0x7fffffff)
        return std::nullopt;
    libdeflate_decompressor *inflater = libdeflate_alloc_decompressor();
    if (!inflater)
        return std::nullopt;
    size_t produced = 0;
    const libdeflate_result result =
        libdeflate_zlib_decompress(inflater, chunks->data.constData(), size_t(chunks->data.size()),
                                   raw.bits(), size_t(rawBytes), &produced);
    libdeflate_free_decompressor(inflater);
    if (result != LIBDEFLATE_SUCCESS || qsizetype(produced) != rawBytes)
        return std::nullopt;

    QImage image = allocateImage(QSize(header->width, header->height),
                                 header->bpp == 4 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return std::nullopt;
    if (chunks->dotsPerMeterX > 0 && chunks->dotsPerMeterY > 0) {
        image.setDotsPerMeterX(chunks->dotsPerMeterX);
        image.setDotsPerMeterY(chunks->dotsPerMeterY);
    }
    uchar *bytes = raw.bits();
    // Rows filtered with None or Sub start a run the threads can take on their own.
    std::vector<int> starts;
    for (int y = 0; y < header->height; ++y)
        if (y == 0 || bytes[qsizetype(y) * rowBytes] <= 1)
            starts.push_back(y);
    starts.push_back(header->height);
    const int used = std::min(threadsToUse(threads), int(starts.size()) - 1);
    // Runs in order, grouped so that each thread gets about as many rows.
    std::vector<int> bounds{0};
    for (int t = 1; t < used; ++t) {
        const int wanted = int(qint64(header->height) * t / used);
        const int cut = *std::lower_bound(starts.begin(), starts.end(), wanted);
        if (cut > bounds.back() && cut < header->height)
            bounds.push_back(cut);
    }
    bounds.push_back(header->height);
    const std::vector<uchar> zeros(size_t(rowBytes), 0);
    std::vector<char> ok(bounds.size() - 1, 0);
    const Target target{image.bits(), image.bytesPerLine(), image.width()};
    auto run = [&](size_t part) {
        ok[part] = header->bpp == 4
                       ? decodeRows<4>(bytes, rowBytes, bounds[part], bounds[part + 1], target, zeros.data())
                       : decodeRows<3>(bytes, rowBytes, bounds[part], bounds[part + 1], target, zeros.data());
    };
    std::vector<std::thread> pool;
    for (size_t part = 1; part + 1 < bounds.size(); ++part)
        pool.emplace_back(run, part);
    run(0);
    for (std::thread &thread : pool)
        thread.join();
    if (std::find(ok.begin(), ok.end(), 0) != ok.end())
        return std::nullopt;
    return image;
}

} // namespace PngDecoder

} // namespace quarlo
