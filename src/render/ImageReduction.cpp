#include "render/ImageReduction.h"

#include "render/ImageBuffers.h"
#include "render/ParallelFor.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quarlo {

namespace {
// One output position along an axis: the source pixels it draws on and the weight of each.
struct Span {
    int first = 0;
    std::vector<float> weights;
};

std::vector<Span> spansFor(int from, int to) {
    std::vector<Span> spans(size_t(std::max(to, 0)));
    const double step = double(from) / to;
    // The tent spans one output pixel each way, and at least one and a half source pixels for a
    // reduction: narrower, a slight reduction of one-pixel lines still beats between contrast and
    // grey (the discrete tent passes most of the finest detail). Enlarging, it is bilinear.
    const double support = step > 1 ? std::max(1.5, step) : 1.0;
    for (int i = 0; i < to; ++i) {
        const double centre = (i + 0.5) * step;
        const int first = std::max(0, int(std::floor(centre - support)));
        const int last = std::min(from - 1, int(std::ceil(centre + support)));
        Span &span = spans[size_t(i)];
        span.first = first;
        double total = 0;
        for (int k = first; k <= last; ++k) {
            const double w = std::max(0.0, 1.0 - std::abs(k + 0.5 - centre) / support);
            span.weights.push_back(float(w));
            total += w;
        }
        if (total <= 0) {
            span.first = std::clamp(int(centre), 0, from - 1);
            span.weights.assign(1, 1.0f);
            total = 1;
        }
        for (float &w : span.weights)
            w = float(w / total);
    }
    return spans;
}

// The weighted sum of the source rows `row` covers, byte by byte (a channel each), into `line`.
void averageRows(std::vector<float> &line, const QImage &image, const Span &row) {
    std::fill(line.begin(), line.end(), 0.0f);
    for (size_t k = 0; k < row.weights.size(); ++k) {
        const float w = row.weights[k];
        const uchar *in = image.constScanLine(row.first + int(k));
        for (size_t i = 0; i < line.size(); ++i)
            line[i] += w * float(in[i]);
    }
}
} // namespace

namespace {
// A grey picture (the default background is one) reduced on its one channel: the same sums the
// colour path makes on each of its three equal channels, so the same RGB32 result, without first
// widening the whole picture to four bytes a pixel.
QImage reducedGreyImage(const QImage &image, QSize size) {
    QImage out(size, QImage::Format_RGB32);
    if (out.isNull())
        return out;
    const std::vector<Span> columns = spansFor(image.width(), size.width());
    const std::vector<Span> rows = spansFor(image.height(), size.height());
    uchar *bits = out.bits();
    const qsizetype stride = out.bytesPerLine();
    parallelFor(size.height(), 8, [&](int begin, int end) {
        std::vector<float> line(size_t(image.width()));
        for (int y = begin; y < end; ++y) {
            averageRows(line, image, rows[size_t(y)]);
            auto *o = reinterpret_cast<quint32 *>(bits + y * stride);
            for (int x = 0; x < size.width(); ++x) {
                const Span &column = columns[size_t(x)];
                float acc = 0;
                for (size_t k = 0; k < column.weights.size(); ++k)
                    acc += column.weights[k] * line[size_t(column.first + int(k))];
                const quint32 grey = uchar(std::clamp(acc + 0.5f, 0.0f, 255.0f));
                o[x] = 0xff000000u | grey << 16 | grey << 8 | grey;
            }
        }
    });
    return out;
}
} // namespace

QImage reducedImage(const QImage &source, QSize size) {
    if (source.isNull() || size.isEmpty())
        return {};
    if (source.format() == QImage::Format_Grayscale8)
        return reducedGreyImage(source, size);
    const QImage::Format format =
        source.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    const QImage image = convertedImage(source, format);
    if (image.isNull())
        return {};
    QImage out(size, format);
    if (out.isNull())
        return out;
    const std::vector<Span> columns = spansFor(image.width(), size.width());
    const std::vector<Span> rows = spansFor(image.height(), size.height());
    uchar *bits = out.bits();
    const qsizetype stride = out.bytesPerLine();
    parallelFor(size.height(), 8, [&](int begin, int end) {
        std::vector<float> line(size_t(image.width()) * 4);
        for (int y = begin; y < end; ++y) {
            // Vertical average of the rows this output row covers, then the horizontal one.
            averageRows(line, image, rows[size_t(y)]);
            uchar *o = bits + y * stride;
            for (int x = 0; x < size.width(); ++x) {
                const Span &column = columns[size_t(x)];
                float acc[4] = {0, 0, 0, 0};
                for (size_t k = 0; k < column.weights.size(); ++k) {
                    const float *px = line.data() + size_t(column.first + int(k)) * 4;
                    for (int c = 0; c < 4; ++c)
                        acc[c] += column.weights[k] * px[c];
                }
                for (int c = 0; c < 4; ++c)
                    o[x * 4 + c] = uchar(std::clamp(acc[c] + 0.5f, 0.0f, 255.0f));
                // Rounding may lift a colour just above alpha; keep it premultiplied.
                if (format == QImage::Format_ARGB32_Premultiplied) {
                    const uchar alpha = o[x * 4 + 3]; // little-endian B, G, R, A
                    for (int c = 0; c < 3; ++c)
                        o[x * 4 + c] = std::min(o[x * 4 + c], alpha);
                } else {
                    o[x * 4 + 3] = 255;
                }
            }
        }
    });
    return out;
}

} // namespace quarlo
