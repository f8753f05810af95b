#include "render/SampledPicture.h"

#include "render/StripPainter.h"

#include <algorithm>
#include <mutex>

namespace quarlo {

namespace {
// Calls `visible(from, to)` for the parts of row `y` (of `width` pixels) outside `hidden`.
template<typename Visible> void forVisibleSpans(const QRegion &hidden, int y, int width, Visible visible) {
    int x = 0;
    for (const QRect &rect : hidden) {
        if (y < rect.top() || y > rect.bottom())
            continue;
        if (rect.left() > x)
            visible(x, std::min(rect.left(), width));
        x = std::max(x, rect.right() + 1);
    }
    if (x < width)
        visible(x, width);
}
} // namespace

std::optional<SampledPicture> SampledPicture::make(const QImage &picture, const QRectF &rect, QSize canvas) {
    const int width = canvas.width();
    // The target must span every row from the first column, as the painter's spans then do.
    if (picture.isNull() || canvas.isEmpty() ||
        !(rect.left() <= 0 && rect.right() >= width && rect.top() <= 0 && rect.bottom() >= canvas.height()))
        return std::nullopt;
    const auto placement = [&](int firstRow) {
        QTransform toStrip;
        toStrip.translate(0, -firstRow); // as paintInStrips places its painter
        toStrip.translate(rect.x(), rect.y());
        toStrip.scale(rect.width() / picture.width(), rect.height() / picture.height());
        return toStrip;
    };
    SampledPicture sampled;
    std::mutex mutex;
    bool possible = true;
    forEachStrip(canvas.height(), [&](int begin, int end) {
        auto sampler = ScaledSampler::make(picture, placement(begin), ScaledSampler::Edges::clamped, 0, width,
                                           end - begin);
        const std::lock_guard<std::mutex> lock(mutex);
        if (sampler)
            sampled.m_strips.emplace(begin, std::move(*sampler));
        else
            possible = false;
    });
    if (!possible)
        return std::nullopt;
    return sampled;
}

void SampledPicture::drawStrip(QImage &image, int firstRow, int endRow, const QRegion &hidden) const {
    const auto strip = m_strips.find(firstRow);
    if (strip == m_strips.end())
        return;
    const ScaledSampler &sampler = strip->second;
    const int width = image.width();
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (int y = firstRow; y < endRow; ++y) {
        auto *row = reinterpret_cast<quint32 *>(bits + y * stride);
        forVisibleSpans(hidden, y, width,
                        [&](int from, int to) { sampler.sampleRow(row, y - firstRow, from, to); });
    }
}

void SampledPicture::draw(QImage &image, const QRegion &hidden) const {
    forEachStrip(image.height(), [&](int begin, int end) { drawStrip(image, begin, end, hidden); });
}

} // namespace quarlo
