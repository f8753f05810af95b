#include "render/PngEncoder.h"

#include "render/DeflateEncoder.h"
#include "render/TargetClones.h"
#include <QThread>
#include <QtEndian>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <libdeflate.h>
#include <thread>
#include <vector>
#include <zlib.h>
#if QUARLO_AVX2_PATHS
#include <immintrin.h>
#endif

namespace quarlo {

namespace {

// Effort 4 gives the files zlib's level 4 gave (within 1 % on exports of screenshots, gradients
// and wallpapers) in a quarter to a third of its time.
constexpr int defaultLevel = 4;
constexpr qsizetype targetBlockBytes = 256 * 1024;
constexpr int dictionaryBytes = 32 * 1024;

void putBigEndian(QByteArray &out, quint32 value) {
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

QByteArray chunk(const char *type, const QByteArray &data) {
    QByteArray out;
    out.reserve(data.size() + 12);
    putBigEndian(out, quint32(data.size()));
    out.append(type, 4);
    out.append(data);
    quint32 crc = libdeflate_crc32(0, type, 4);
    crc = libdeflate_crc32(crc, data.constData(), size_t(data.size()));
    putBigEndian(out, quint32(crc));
    return out;
}

// The image in a format that Qt converts to PNG byte order with its fast row converters.
QImage normalized(const QImage &image) {
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
    case QImage::Format_RGBX8888:
    case QImage::Format_RGB888:
        return image;
    default:
        return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    }
}

// Rows [firstRow, firstRow + rows) in PNG byte order (R G B, or R G B A unpremultiplied), through
// Qt's own converters so the colours are exactly what Qt's conversions give.
QImage packedRows(const QImage &image, int firstRow, int rows, bool alpha) {
    const QImage view(image.constScanLine(firstRow), image.width(), rows, image.bytesPerLine(),
                      image.format());
    return view.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
}

inline int paeth(int a, int b, int c) {
    const int pa = std::abs(b - c);
    const int pb = std::abs(a - c);
    const int pc = std::abs(a + b - 2 * c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// |v| of a filtered byte read as signed: the usual estimate of how well it compresses.
inline int cost(int v) {
    return std::abs(int(qint8(uchar(v))));
}

// Sixteen bytes widened to 16 bits, so differences and the Paeth sums cannot overflow.
typedef qint16 Shorts16 __attribute__((vector_size(32)));
typedef quint8 Bytes16 __attribute__((vector_size(16)));
constexpr int vectorBytes = 16;

// Vectors only through references, so no function passes one by value across the clones' ABIs.
__attribute__((always_inline)) inline void widen(const uchar *p, Shorts16 &out) {
    Bytes16 bytes;
    std::memcpy(&bytes, p, vectorBytes);
    out = __builtin_convertvector(bytes, Shorts16);
}

// Each lane adds at most 128 a step, so 16-bit sums hold 255 steps before they must be emptied.
__attribute__((always_inline)) inline void addCost(const Shorts16 &filtered, Shorts16 &sum) {
    const Shorts16 v = filtered & 0xff;
    sum += v < 128 ? v : 256 - v;
}
constexpr int stepsPerFlush = 255;

__attribute__((always_inline)) inline void paethPredictor(const Shorts16 &a, const Shorts16 &b,
                                                          const Shorts16 &c, Shorts16 &out) {
    Shorts16 pa = b - c, pb = a - c, pc = a + b - 2 * c;
    pa = pa < 0 ? -pa : pa;
    pb = pb < 0 ? -pb : pb;
    pc = pc < 0 ? -pc : pc;
    out = (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
}

__attribute__((always_inline)) inline void store(const Shorts16 &v, uchar *out) {
    const Bytes16 bytes = __builtin_convertvector(v, Bytes16); // modulo 256, as the filters want
    std::memcpy(out, &bytes, vectorBytes);
}

#if QUARLO_AVX2_PATHS
#define QUARLO_AVX2_INLINE __attribute__((target("avx2"), always_inline)) inline

// |d| of a filtered byte read as signed is min(d, 256 - d) read as unsigned; summed by eights.
QUARLO_AVX2_INLINE __m256i costSums(__m256i d) {
    const __m256i zero = _mm256_setzero_si256();
    return _mm256_sad_epu8(_mm256_min_epu8(d, _mm256_sub_epi8(zero, d)), zero);
}

QUARLO_AVX2_INLINE __m256i load32Bytes(const uchar *p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p));
}

// The Paeth predictor on 16-bit lanes: a when pa <= pb and pa <= pc, else b when pb <= pc, else c.
QUARLO_AVX2_INLINE __m256i paeth16(__m256i a, __m256i b, __m256i c) {
    const __m256i bc = _mm256_sub_epi16(b, c), ac = _mm256_sub_epi16(a, c);
    const __m256i pa = _mm256_abs_epi16(bc), pb = _mm256_abs_epi16(ac);
    const __m256i pc = _mm256_abs_epi16(_mm256_add_epi16(ac, bc));
    const __m256i notA = _mm256_or_si256(_mm256_cmpgt_epi16(pa, pb), _mm256_cmpgt_epi16(pa, pc));
    const __m256i bOrC = _mm256_blendv_epi8(b, c, _mm256_cmpgt_epi16(pb, pc));
    return _mm256_blendv_epi8(a, bOrC, notA);
}

// The Average filter's prediction, floor((a + b) / 2): the rounded-up average less the half that
// rounding added.
QUARLO_AVX2_INLINE __m256i averageBytes(__m256i a, __m256i b) {
    return _mm256_sub_epi8(_mm256_avg_epu8(a, b),
                           _mm256_and_si256(_mm256_xor_si256(a, b), _mm256_set1_epi8(1)));
}

// The Paeth filter's prediction of 32 bytes, worked out on 16-bit lanes.
QUARLO_AVX2_INLINE __m256i paethBytes(__m256i a, __m256i b, __m256i c) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i low =
        paeth16(_mm256_unpacklo_epi8(a, zero), _mm256_unpacklo_epi8(b, zero), _mm256_unpacklo_epi8(c, zero));
    const __m256i high =
        paeth16(_mm256_unpackhi_epi8(a, zero), _mm256_unpackhi_epi8(b, zero), _mm256_unpackhi_epi8(c, zero));
    return _mm256_packus_epi16(low, high);
}

// The five filters' costs of bytes [from, ...) added to `totals`, 32 bytes a step, where one
// instruction sums eight absolute bytes; returns where it stopped. `from` is at least `bpp`.
__attribute__((target("avx2"))) int addCostsAvx2(const uchar *row, const uchar *prior, int from, int length,
                                                 int bpp, int *totals) {
    const __m256i zero = _mm256_setzero_si256();
    __m256i sums[5] = {zero, zero, zero, zero, zero};
    int i = from;
    for (; i + 32 <= length; i += 32) {
        const __m256i x = load32Bytes(row + i), a = load32Bytes(row + i - bpp);
        const __m256i b = load32Bytes(prior + i), c = load32Bytes(prior + i - bpp);
        sums[0] = _mm256_add_epi64(sums[0], costSums(x));
        sums[1] = _mm256_add_epi64(sums[1], costSums(_mm256_sub_epi8(x, a)));
        sums[2] = _mm256_add_epi64(sums[2], costSums(_mm256_sub_epi8(x, b)));
        sums[3] = _mm256_add_epi64(sums[3], costSums(_mm256_sub_epi8(x, averageBytes(a, b))));
        sums[4] = _mm256_add_epi64(sums[4], costSums(_mm256_sub_epi8(x, paethBytes(a, b, c))));
    }
    for (int f = 0; f < 5; ++f) {
        alignas(32) long long lanes[4];
        _mm256_store_si256(reinterpret_cast<__m256i *>(lanes), sums[f]);
        totals[f] += int(lanes[0] + lanes[1] + lanes[2] + lanes[3]);
    }
    return i;
}

// Bytes [from, ...) of the row filtered with `filter` (1 to 4) into out, 32 a step; returns where
// it stopped. `from` is at least `bpp`.
__attribute__((target("avx2"))) int filterAvx2(const uchar *row, const uchar *prior, int from, int length,
                                               int bpp, int filter, uchar *out) {
    int i = from;
    for (; i + 32 <= length; i += 32) {
        const __m256i x = load32Bytes(row + i);
        __m256i predicted;
        if (filter == 1) {
            predicted = load32Bytes(row + i - bpp);
        } else if (filter == 2) {
            predicted = load32Bytes(prior + i);
        } else {
            const __m256i a = load32Bytes(row + i - bpp), b = load32Bytes(prior + i);
            predicted = filter == 3 ? averageBytes(a, b) : paethBytes(a, b, load32Bytes(prior + i - bpp));
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + i), _mm256_sub_epi8(x, predicted));
    }
    return i;
}

bool hasAvx2() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
}
#endif

// Writes the filter byte and the row filtered with the filter of the smallest absolute sum (the
// heuristic libpng uses). `prior` is the row above, zeros for the first row. One pass sums the
// five costs without storing anything; a second writes only the chosen filter. Past the first
// pixel both passes run sixteen bytes at a time.
QUARLO_AVX2_CLONES void filterRow(const uchar *row, const uchar *prior, int length, int bpp, uchar *out) {
    int none = 0, sub = 0, up = 0, avg = 0, pae = 0;
    const int head = std::min(bpp, length);
    for (int i = 0; i < head; ++i) {
        const int x = row[i], b = prior[i];
        none += cost(x);
        sub += cost(x);
        up += cost(x - b);
        avg += cost(x - (b >> 1));
        pae += cost(x - b);
    }
    int i = head;
#if QUARLO_AVX2_PATHS
    if (hasAvx2() && i < length) {
        int totals[5] = {};
        i = addCostsAvx2(row, prior, i, length, bpp, totals);
        none += totals[0], sub += totals[1], up += totals[2], avg += totals[3], pae += totals[4];
    }
#endif
    {
        int *totals[5] = {&none, &sub, &up, &avg, &pae};
        Shorts16 sums[5] = {};
        Shorts16 x, a, b, c, p;
        int steps = 0;
        for (; i + vectorBytes <= length; i += vectorBytes) {
            widen(row + i, x);
            widen(row + i - bpp, a);
            widen(prior + i, b);
            widen(prior + i - bpp, c);
            paethPredictor(a, b, c, p);
            addCost(x, sums[0]);
            addCost(x - a, sums[1]);
            addCost(x - b, sums[2]);
            addCost(x - ((a + b) >> 1), sums[3]);
            addCost(x - p, sums[4]);
            if (++steps == stepsPerFlush || i + 2 * vectorBytes > length) {
                for (int f = 0; f < 5; ++f) {
                    for (int lane = 0; lane < vectorBytes; ++lane)
                        *totals[f] += sums[f][lane];
                    sums[f] = Shorts16{};
                }
                steps = 0;
            }
        }
    }
    for (; i < length; ++i) {
        const int x = row[i], a = row[i - bpp], b = prior[i], c = prior[i - bpp];
        none += cost(x);
        sub += cost(x - a);
        up += cost(x - b);
        avg += cost(x - ((a + b) >> 1));
        pae += cost(x - paeth(a, b, c));
    }
    const int costs[5] = {none, sub, up, avg, pae};
    const int best = int(std::min_element(costs, costs + 5) - costs);
    out[0] = uchar(best);
    uchar *o = out + 1;
    if (best == 0) {
        std::memcpy(o, row, length);
        return;
    }
    for (int k = 0; k < head; ++k) {
        const int x = row[k], b = prior[k];
        o[k] = uchar(best == 1 ? x : best == 3 ? x - (b >> 1) : x - b);
    }
    int k = head;
#if QUARLO_AVX2_PATHS
    if (hasAvx2() && k < length)
        k = filterAvx2(row, prior, k, length, bpp, best, o);
#endif
    Shorts16 x, a, b, c, p;
    for (; k + vectorBytes <= length; k += vectorBytes) {
        widen(row + k, x);
        widen(row + k - bpp, a);
        widen(prior + k, b);
        widen(prior + k - bpp, c);
        switch (best) {
        case 1:
            store(x - a, o + k);
            break;
        case 2:
            store(x - b, o + k);
            break;
        case 3:
            store(x - ((a + b) >> 1), o + k);
            break;
        default:
            paethPredictor(a, b, c, p);
            store(x - p, o + k);
            break;
        }
    }
    for (; k < length; ++k) {
        const int xv = row[k], av = row[k - bpp], bv = prior[k], cv = prior[k - bpp];
        const int predicted = best == 1   ? av
                              : best == 2 ? bv
                              : best == 3 ? (av + bv) >> 1
                                          : paeth(av, bv, cv);
        o[k] = uchar(xv - predicted);
    }
}

// Every pixel of a 32-bit ARGB row opaque.
QUARLO_AVX2_CLONES bool opaqueRow(const uchar *row, int width) {
    typedef quint32 Pixels8 __attribute__((vector_size(32)));
    Pixels8 all8 = ~Pixels8{};
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        Pixels8 pixels;
        std::memcpy(&pixels, row + 4 * x, sizeof pixels);
        all8 &= pixels;
    }
    quint32 all = 0xffffffff;
    for (int lane = 0; lane < 8; ++lane)
        all &= all8[lane];
    for (; x < width; ++x) {
        quint32 pixel;
        std::memcpy(&pixel, row + 4 * x, 4);
        all &= pixel;
    }
    return (all >> 24) == 0xff;
}

// B G R A to R G B A, pixel by pixel, in place.
QUARLO_AVX2_CLONES void swapRedAndBlue(uchar *bytes, int length) {
    typedef quint32 Pixels8 __attribute__((vector_size(32)));
    int i = 0;
    for (; i + 32 <= length; i += 32) {
        Pixels8 v;
        std::memcpy(&v, bytes + i, sizeof v);
        v = (v & 0xff00ff00) | ((v >> 16) & 0xff) | ((v & 0xff) << 16);
        std::memcpy(bytes + i, &v, sizeof v);
    }
    for (; i + 4 <= length; i += 4)
        std::swap(bytes[i], bytes[i + 2]);
}

// Rows [firstRow, firstRow + rows) as PNG scanlines, a filter byte and then the filtered row
// each, into filtered[offset, ...); false when the rows could not be converted.
// The filters work on each channel alone and the filter choice sums over all bytes, so a row of
// 32-bit pixels in memory order B G R A is filtered as it is and its bytes reordered after: the
// same scanline, without a converted copy. That holds where the stored bytes are the pixel's own:
// any ARGB32 row, and a premultiplied row (and the row above) that is wholly opaque.
bool filterRows(const QImage &image, int bpp, int firstRow, int rows, QByteArray &filtered,
                qsizetype offset) {
    const int width = image.width();
    const int length = width * bpp;
    filtered.resize(offset + qsizetype(rows) * (length + 1));
    auto *out = reinterpret_cast<uchar *>(filtered.data()) + offset;
    const bool straight = image.format() == QImage::Format_ARGB32;
    const bool direct = Q_BYTE_ORDER == Q_LITTLE_ENDIAN && bpp == 4 &&
                        (straight || image.format() == QImage::Format_ARGB32_Premultiplied);
    if (!direct) {
        const int above = firstRow > 0 ? 1 : 0;
        const QImage packed = packedRows(image, firstRow - above, rows + above, bpp == 4);
        if (packed.isNull())
            return false;
        const std::vector<uchar> zeros(above ? 0 : length, 0);
        for (int r = 0; r < rows; ++r) {
            const uchar *prior = r + above > 0 ? packed.constScanLine(r + above - 1) : zeros.data();
            filterRow(packed.constScanLine(r + above), prior, length, bpp, out + qsizetype(r) * (length + 1));
        }
        return true;
    }
    const std::vector<uchar> zeros(firstRow > 0 ? 0 : length, 0);
    bool aboveTakesShortcut =
        firstRow == 0 || straight || opaqueRow(image.constScanLine(firstRow - 1), width);
    for (int r = 0; r < rows; ++r) {
        const int y = firstRow + r;
        uchar *scanline = out + qsizetype(r) * (length + 1);
        const bool takesShortcut = straight || opaqueRow(image.constScanLine(y), width);
        if (takesShortcut && aboveTakesShortcut) {
            filterRow(image.constScanLine(y), y > 0 ? image.constScanLine(y - 1) : zeros.data(), length, bpp,
                      scanline);
            swapRedAndBlue(scanline + 1, length);
        } else {
            // Partly transparent pixels are unpremultiplied by Qt's own conversion.
            const QImage packed = packedRows(image, y > 0 ? y - 1 : y, y > 0 ? 2 : 1, true);
            if (packed.isNull())
                return false;
            filterRow(packed.constScanLine(y > 0 ? 1 : 0), y > 0 ? packed.constScanLine(0) : zeros.data(),
                      length, bpp, scanline);
        }
        aboveTakesShortcut = takesShortcut;
    }
    return true;
}

struct Block {
    int firstRow = 0;
    int rows = 0;
    qsizetype rawBytes = 0;
    QByteArray compressed; // raw deflate, ending on a byte boundary (finished for the last block)
    quint32 adler = 1;
    quint32 crc = 0;
    bool ok = false;
};

// What one thread keeps from block to block: its encoder's tables and its buffer, so the blocks
// cost no fresh allocations of a few hundred KiB each.
struct Worker {
    DeflateEncoder deflate;
    QByteArray filtered; // the rows just above the block, then the block's
};

void encodeBlock(const QImage &image, int bpp, int level, Block &block, bool last, Worker &w) {
    // The rows above, as far as the window reaches, so the block may refer back into them as a
    // single stream would. Filtering them again here is cheap next to deflate and keeps the
    // blocks independent.
    const qsizetype rowBytes = qsizetype(image.width()) * bpp + 1;
    const int before = int(std::min<qsizetype>(block.firstRow, (dictionaryBytes + rowBytes - 1) / rowBytes));
    if (before > 0 && !filterRows(image, bpp, block.firstRow - before, before, w.filtered, 0))
        return;
    const qsizetype history = qsizetype(before) * rowBytes;
    if (!filterRows(image, bpp, block.firstRow, block.rows, w.filtered, history))
        return;
    block.rawBytes = w.filtered.size() - history;
    const auto *data = reinterpret_cast<const uchar *>(w.filtered.constData());
    block.adler = quint32(libdeflate_adler32(1, data + history, size_t(block.rawBytes)));
    block.compressed.clear();
    w.deflate.encode(data, history, w.filtered.size(), last, level, block.compressed);
    block.crc = quint32(libdeflate_crc32(libdeflate_crc32(0, "IDAT", 4), block.compressed.constData(),
                                         size_t(block.compressed.size())));
    block.ok = true;
}

// Runs job(index, worker) for every index on `threads` threads, the caller being worker 0.
void runParallel(int count, int threads, const std::function<void(int, int)> &job) {
    std::atomic<int> next{0};
    auto worker = [&](int id) {
        for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1))
            job(i, id);
    };
    const int used = std::max(1, std::min(threads, count));
    std::vector<std::thread> pool;
    for (int t = 1; t < used; ++t)
        pool.emplace_back(worker, t);
    worker(0);
    for (auto &thread : pool)
        thread.join();
}

} // namespace

QByteArray encodePng(const QImage &image) {
    return encodePng(image, defaultLevel, 0);
}

QByteArray encodePng(const QImage &source, int level, int threads) {
    if (source.isNull())
        return {};
    const QImage image = normalized(source);
    if (image.isNull())
        return {};
    const bool alpha = image.hasAlphaChannel();
    const int bpp = alpha ? 4 : 3;
    const qsizetype rowBytes = qsizetype(image.width()) * bpp + 1;
    if (threads <= 0)
        threads = std::max(1, QThread::idealThreadCount()); // the cores this process may use
    level = std::clamp(level, 1, 9);

    const int rowsPerBlock = int(std::clamp<qsizetype>(targetBlockBytes / rowBytes, 1, image.height()));
    std::vector<Block> blocks((image.height() + rowsPerBlock - 1) / rowsPerBlock);
    for (size_t i = 0; i < blocks.size(); ++i) {
        blocks[i].firstRow = int(i) * rowsPerBlock;
        blocks[i].rows = std::min(rowsPerBlock, image.height() - blocks[i].firstRow);
    }
    std::vector<Worker> workers(size_t(std::max(1, std::min<int>(threads, int(blocks.size())))));
    runParallel(int(blocks.size()), threads, [&](int i, int worker) {
        encodeBlock(image, bpp, level, blocks[i], size_t(i) + 1 == blocks.size(), workers[size_t(worker)]);
    });

    QByteArray ihdr;
    putBigEndian(ihdr, quint32(image.width()));
    putBigEndian(ihdr, quint32(image.height()));
    ihdr.append(char(8));                // bit depth
    ihdr.append(char(alpha ? 6 : 2));    // RGBA or RGB
    ihdr.append(QByteArray(3, char(0))); // deflate, adaptive filtering, no interlace

    // Colours are sRGB (perceptual intent), so colour-managed programs show them as captured.
    const QByteArray srgb(1, char(0));
    // A picture of several pixels per point says so, so programs that honour the density place
    // it at its point size: 2 px per point is 144 dpi, 5669 px/m (a point is 1/72 inch).
    QByteArray phys;
    const double dpr = image.devicePixelRatio();
    if (dpr > 0 && dpr != 1 && std::isfinite(dpr)) {
        const auto perMetre = quint32(std::lround(std::min(dpr, 1e4) * 72 / 0.0254));
        putBigEndian(phys, perMetre);
        putBigEndian(phys, perMetre);
        phys.append(char(1)); // unit: metre
    }

    qsizetype total = 8 + 25 + 13 + 21 + 14 + 16 + 12;
    for (const Block &block : blocks) {
        if (!block.ok)
            return {};
        total += block.compressed.size() + 12;
    }
    QByteArray png;
    png.reserve(total);
    png.append("\x89PNG\r\n\x1a\n", 8);
    png.append(chunk("IHDR", ihdr));
    png.append(chunk("sRGB", srgb));
    if (!phys.isEmpty())
        png.append(chunk("pHYs", phys));
    // zlib header for a 32 KiB window; FLEVEL is only informative.
    png.append(chunk("IDAT", QByteArray("\x78\x5e", 2)));
    uLong adler = 1;
    for (const Block &block : blocks) {
        putBigEndian(png, quint32(block.compressed.size()));
        png.append("IDAT", 4);
        png.append(block.compressed);
        putBigEndian(png, quint32(block.crc));
        adler = uLong(adler32_combine(adler, block.adler, z_off_t(block.rawBytes)));
    }
    QByteArray trailer;
    putBigEndian(trailer, quint32(adler));
    png.append(chunk("IDAT", trailer));
    png.append(chunk("IEND", {}));
    return png;
}

} // namespace quarlo
