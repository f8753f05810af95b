#include "Fixtures.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QtEndian>
#include <cmath>

namespace fixtures {

namespace {
quint32 crc32(const QByteArray &bytes);
QByteArray be32(quint32 v);
} // namespace

QByteArray pngChunk(const char *type, const QByteArray &data) {
    const QByteArray body = QByteArray(type, 4) + data;
    return be32(quint32(data.size())) + body + be32(crc32(body));
}

namespace {

quint32 crc32(const QByteArray &bytes) {
    static const auto table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 c = 0xffffffffu;
    for (char byte : bytes)
        c = table[(c ^ quint8(byte)) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

QByteArray be32(quint32 v) {
    QByteArray b(4, 0);
    qToBigEndian(v, b.data());
    return b;
}

QByteArray chunk(const char *type, const QByteArray &data) {
    return pngChunk(type, data);
}

// Deflate with fixed Huffman codes for a run of zero bytes: one literal 0, then copies of 258
// bytes at distance 1.
class BitWriter {
public:
    void put(quint32 bits, int count) // least significant bit first
    {
        for (int i = 0; i < count; ++i) {
            m_byte |= ((bits >> i) & 1) << m_used;
            if (++m_used == 8)
                flush();
        }
    }
    void putHuffman(quint32 code, int length) // Huffman codes go most significant bit first
    {
        for (int i = length - 1; i >= 0; --i)
            put((code >> i) & 1, 1);
    }
    void flush() {
        if (m_used) {
            m_out.append(char(m_byte));
            m_byte = 0;
            m_used = 0;
        }
    }
    QByteArray &bytes() { return m_out; }

private:
    QByteArray m_out;
    quint32 m_byte = 0;
    int m_used = 0;
};

void putLength(BitWriter &w, int length) {
    // Fixed-code length symbols 257..285 with their extra bits (RFC 1951, 3.2.5).
    static const int base[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                               31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static const int extra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    int i = 28;
    while (base[i] > length)
        --i;
    const int symbol = 257 + i;
    if (symbol <= 279)
        w.putHuffman(symbol - 256, 7);
    else
        w.putHuffman(0xc0 + (symbol - 280), 8);
    w.put(length - base[i], extra[i]);
    w.putHuffman(0, 5); // distance 1
}

} // namespace

bool run(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return false;
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool haveTool(const QString &program) {
    return !QStandardPaths::findExecutable(program).isEmpty();
}

QImage twoTone(QSize size, QColor left, QColor right) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(QRect(0, 0, size.width() / 2, size.height()), left);
    p.fillRect(QRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height()), right);
    return image;
}

bool writePng(const QString &path, const QImage &image) {
    return image.save(path, "PNG");
}

bool writePngOfSize(const QString &path, qint64 bytes, QSize size) {
    QImage noise(size, QImage::Format_RGB32);
    auto *random = QRandomGenerator::global();
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(noise.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = random->generate() | 0xff000000u;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!noise.save(&buffer, "PNG"))
        return false;
    // Insert a private ancillary chunk before IEND (12 bytes) to reach the exact size.
    const qint64 padding = bytes - png.size() - 12;
    if (padding < 0)
        return false;
    const QByteArray iend = png.right(12);
    png.chop(12);
    png += chunk("quAr", QByteArray(padding, 'x')) + iend;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(png) == bytes;
}

bool writeHugeBlankPng(const QString &path, int width, int height) {
    const quint64 raw = quint64(height) * (quint64(width) + 1); // a filter byte per row, all zero
    BitWriter w;
    w.put(1, 1);           // final block
    w.put(1, 2);           // fixed Huffman codes
    w.putHuffman(0x30, 8); // literal 0
    quint64 left = raw - 1;
    while (left >= 258 + 3) {
        putLength(w, 258);
        left -= 258;
    }
    while (left > 0) {
        const int n = left > 258 ? 258 : int(left);
        if (n >= 3) {
            putLength(w, n);
        } else {
            for (int i = 0; i < n; ++i)
                w.putHuffman(0x30, 8);
        }
        left -= n;
    }
    w.putHuffman(0, 7); // end of block
    w.flush();
    const quint32 adler = quint32((raw % 65521) << 16) | 1u;
    const QByteArray zlib = QByteArray("\x78\x01", 2) + w.bytes() + be32(adler);

    QByteArray ihdr = be32(quint32(width)) + be32(quint32(height));
    ihdr += QByteArray("\x08\x00\x00\x00\x00", 5); // 8-bit grey, no interlace
    const QByteArray png =
        QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", zlib) + chunk("IEND", {});
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(png) == png.size();
}

bool writeVideo(const QString &path, QSize size, const std::vector<std::pair<QColor, double>> &segments,
                int rotate) {
    QStringList args{QStringLiteral("-y"), QStringLiteral("-v"), QStringLiteral("error")};
    QString graph;
    int i = 0;
    for (const auto &[color, seconds] : segments) {
        args << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
             << QStringLiteral("color=c=%1:s=%2x%3:r=10:d=%4")
                    .arg(color.name(), QString::number(size.width()), QString::number(size.height()),
                         QString::number(seconds));
        graph += QStringLiteral("[%1:v]").arg(i++);
    }
    graph += QStringLiteral("concat=n=%1:v=1:a=0[v]").arg(i);
    args << QStringLiteral("-filter_complex") << graph << QStringLiteral("-map") << QStringLiteral("[v]")
         << QStringLiteral("-c:v") << QStringLiteral("libx264") << QStringLiteral("-pix_fmt")
         << QStringLiteral("yuv420p");
    const QString encoded = rotate ? path + QStringLiteral(".unrotated.mov") : path;
    args << QStringLiteral("-f") << QStringLiteral("mov") << encoded;
    if (!run(QStringLiteral("ffmpeg"), args))
        return false;
    return rotate == 0 || withRotation(encoded, path, rotate);
}

bool withRotation(const QString &source, const QString &path, int rotate) {
    // FFmpeg 5.1 writes the display matrix from the "rotate" tag only when it copies the stream.
    const bool ok =
        run(QStringLiteral("ffmpeg"),
            {QStringLiteral("-y"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"),
             source, QStringLiteral("-c"), QStringLiteral("copy"), QStringLiteral("-metadata:s:v:0"),
             QStringLiteral("rotate=%1").arg(rotate), QStringLiteral("-f"), QStringLiteral("mov"), path});
    QFile::remove(source);
    return ok;
}

bool writeHeic(const QString &path, const QImage &image) {
    const QString source = path + QStringLiteral(".source.png");
    if (!image.save(source, "PNG"))
        return false;
    const bool ok = run(QStringLiteral("heif-enc"),
                        {QStringLiteral("-q"), QStringLiteral("90"), source, QStringLiteral("-o"), path});
    QFile::remove(source);
    return ok;
}

QColor meanColor(const QImage &image, QRect rect) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    rect &= rgb.rect();
    qint64 r = 0, g = 0, b = 0, n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb px = rgb.pixel(x, y);
            r += qRed(px);
            g += qGreen(px);
            b += qBlue(px);
            ++n;
        }
    }
    if (n == 0)
        return {};
    return QColor(int(r / n), int(g / n), int(b / n));
}

bool near(QColor c, QColor expected, int tolerance) {
    return std::abs(c.red() - expected.red()) <= tolerance &&
           std::abs(c.green() - expected.green()) <= tolerance &&
           std::abs(c.blue() - expected.blue()) <= tolerance;
}

} // namespace fixtures
