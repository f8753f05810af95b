#include "render/PngEncoder.h"

#include "render/TargetClones.h"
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

namespace quarlo {

namespace {

// Level 4 with per-row filters keeps the file within about 10 % of level 6 (a photographic
// background) at three quarters of its time; level 3 already grew it by almost 30 %.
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

// Rows [firstRow, firstRow + rows) as PNG scanlines, a filter byte and then the filtered row
// each, into `filtered`; false when the rows could not be converted.
bool filterRows(const QImage &image, int bpp, int firstRow, int rows, QByteArray &filtered) {
    const int length = image.width() * bpp;
    const int above = firstRow > 0 ? 1 : 0;
    const QImage packed = packedRows(image, firstRow - above, rows + above, bpp == 4);
    if (packed.isNull())
        return false;
    const std::vector<uchar> zeros(above ? 0 : length, 0);
    filtered.resize(qsizetype(rows) * (length + 1));
    auto *out = reinterpret_cast<uchar *>(filtered.data());
    for (int r = 0; r < rows; ++r) {
        const uchar *prior = r + above > 0 ? packed.constScanLine(r + above - 1) : zeros.data();
        filterRow(packed.constScanLine(r + above), prior, length, bpp, out + qsizetype(r) * (length + 1));
    }
    return true;
}

struct Block {
    int firstRow = 0;
    int rows = 0;
    qsizetype rawBytes = 0;
    QByteArray compressed; // raw deflate, sync-flushed (finished for the last block)
    uLong adler = 1;
    uLong crc = 0;
    bool ok = false;
};

// What one thread keeps from block to block: its deflate state (reset, not rebuilt) and its
// buffers, so the blocks cost no fresh allocations of a few hundred KiB each.
struct Worker {
    z_stream z{};
    bool ready = false;
    QByteArray filtered, before, out;
    Worker() = default;
    Worker(const Worker &) = delete;
    Worker &operator=(const Worker &) = delete;
    ~Worker() {
        if (ready)
            deflateEnd(&z);
    }
};

void encodeBlock(const QImage &image, int bpp, int level, Block &block, bool last, Worker &w) {
    if (!filterRows(image, bpp, block.firstRow, block.rows, w.filtered))
        return;
    block.rawBytes = w.filtered.size();
    // libdeflate's checksums give zlib's values several times faster.
    block.adler = libdeflate_adler32(1, w.filtered.constData(), size_t(w.filtered.size()));

    if (!w.ready) {
        if (deflateInit2(&w.z, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
            return;
        w.ready = true;
    } else if (deflateReset(&w.z) != Z_OK) {
        return;
    }
    // Prime the window with what a single stream would hold there: the scanlines just above.
    // Filtering them again here is cheap next to deflate and keeps the blocks independent.
    if (block.firstRow > 0) {
        const qsizetype rowBytes = qsizetype(image.width()) * bpp + 1;
        const int rows =
            int(std::min<qsizetype>(block.firstRow, (dictionaryBytes + rowBytes - 1) / rowBytes));
        if (!filterRows(image, bpp, block.firstRow - rows, rows, w.before))
            return;
        const qsizetype take = std::min<qsizetype>(w.before.size(), dictionaryBytes);
        deflateSetDictionary(
            &w.z, reinterpret_cast<const Bytef *>(w.before.constData()) + w.before.size() - take, uInt(take));
    }
    w.out.resize(qsizetype(deflateBound(&w.z, uLong(w.filtered.size()))) + 64);
    w.z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(w.filtered.constData()));
    w.z.avail_in = uInt(w.filtered.size());
    w.z.next_out = reinterpret_cast<Bytef *>(w.out.data());
    w.z.avail_out = uInt(w.out.size());
    const int result = deflate(&w.z, last ? Z_FINISH : Z_SYNC_FLUSH);
    block.ok = last ? result == Z_STREAM_END : (result == Z_OK && w.z.avail_in == 0);
    block.compressed = QByteArray(w.out.constData(), qsizetype(w.z.total_out));
    block.crc = libdeflate_crc32(libdeflate_crc32(0, "IDAT", 4), block.compressed.constData(),
                                 size_t(block.compressed.size()));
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
        threads = int(std::max(1u, std::thread::hardware_concurrency()));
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
        adler = adler32_combine(adler, block.adler, z_off_t(block.rawBytes));
    }
    QByteArray trailer;
    putBigEndian(trailer, quint32(adler));
    png.append(chunk("IDAT", trailer));
    png.append(chunk("IEND", {}));
    return png;
}

} // namespace quarlo
