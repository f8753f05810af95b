#include "render/StripPainter.h"

#include "render/ParallelFor.h"

namespace quarlo {

void paintInStrips(QImage &target, const std::function<void(QPainter &, int, int)> &paint) {
    if (target.isNull())
        return;
    uchar *bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    const int width = target.width();
    const QImage::Format format = target.format();
    forEachStrip(target.height(), [&](int begin, int end) {
        QImage strip(bits + begin * stride, width, end - begin, stride, format);
        QPainter painter(&strip);
        painter.translate(0, -begin);
        paint(painter, begin, end);
    });
}

void forEachStrip(int height, const std::function<void(int, int)> &rows) {
    // Strips below ~48 rows cost more in painter set-up than they save.
    parallelFor(height, 48, rows);
}

} // namespace quarlo
