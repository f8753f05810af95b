#pragma once
// QPainter work spread over the render threads: the target is cut into horizontal strips, each
// painted by its own QPainter on a view of the same pixels, translated so that `paint` draws in
// the target's own pixel coordinates. Antialiased rasterisation and sampling are per pixel, so the
// strips meet seamlessly.
#include <QImage>
#include <QPainter>
#include <functional>

namespace quarlo {

// `paint(painter, firstRow, endRow)`; the painter clips to rows [firstRow, endRow).
void paintInStrips(QImage &target,
                   const std::function<void(QPainter &painter, int firstRow, int endRow)> &paint);

// The same strips of a `height`-row target without a painter, on the render threads. The
// engine's sampling depends on the strip's origin, so code that reproduces a painter's pixels
// (ScaledSampler) works strip by strip as the painter would.
void forEachStrip(int height, const std::function<void(int firstRow, int endRow)> &rows);

} // namespace quarlo
