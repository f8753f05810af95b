#pragma once
// A picture drawn smoothly onto a rectangle of a canvas exactly as QPainter::drawImage draws it
// in paintInStrips's strips, computed by ScaledSampler instead: a grey picture needs no widening
// to 32 bits, hidden pixels cost nothing, and a caller may draw a strip's rows whenever it paints
// that strip. Made for a whole canvas at once, so that either every strip can be drawn so or none
// is (the caller then paints with QPainter). Any thread; draw() from several at once.
#include "render/ScaledSampler.h"
#include <QImage>
#include <QRectF>
#include <QRegion>
#include <map>
#include <optional>

namespace quarlo {

class SampledPicture {
public:
    // `picture` onto `rect` of a canvas of `canvas` pixels; nothing unless `rect` covers the
    // whole canvas and the painter's sampling of every strip is reproduced.
    static std::optional<SampledPicture> make(const QImage &picture, const QRectF &rect, QSize canvas);

    // Rows [firstRow, endRow) of `image` (the canvas), the paintInStrips strip that starts at
    // firstRow, except the pixels of `hidden`, which are left as they are.
    void drawStrip(QImage &image, int firstRow, int endRow, const QRegion &hidden) const;
    // Every strip, on the render threads.
    void draw(QImage &image, const QRegion &hidden) const;

private:
    SampledPicture() = default;
    std::map<int, ScaledSampler> m_strips; // by first row
};

} // namespace quarlo
