#include "render/CanvasClip.h"

#include "render/ContinuousRoundedRect.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace quarlo {

namespace {
void multiplyPixel(quint32 &p, quint32 coverage) {
    if (coverage == 255)
        return;
    const auto scale = [coverage](quint32 c) { return (c * coverage + 127) / 255; };
    p = (scale(p >> 24) << 24) | (scale((p >> 16) & 0xff) << 16) | (scale((p >> 8) & 0xff) << 8) |
        scale(p & 0xff);
}

// Coverage of the outline over rows/columns of `region` (image pixels), one byte per pixel.
QImage coverageMask(const QPainterPath &outline, const QRect &region) {
    QImage mask(region.size(), QImage::Format_Alpha8);
    mask.fill(0);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-region.topLeft());
    painter.fillPath(outline, Qt::black);
    return mask;
}

void applyMask(QImage &image, const QImage &mask, QPoint origin, bool flipX, bool flipY) {
    for (int my = 0; my < mask.height(); ++my) {
        const uchar *cov = mask.constScanLine(my);
        const int y = flipY ? image.height() - 1 - (origin.y() + my) : origin.y() + my;
        auto *row = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int mx = 0; mx < mask.width(); ++mx) {
            const int x = flipX ? image.width() - 1 - (origin.x() + mx) : origin.x() + mx;
            multiplyPixel(row[x], cov[mx]);
        }
    }
}
} // namespace

void clipToRoundedCanvas(QImage &image, double radiusPixels) {
    if (image.isNull() || !(radiusPixels > 0))
        return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    const QPainterPath outline =
        continuousRoundedRect(QRectF(QPointF(0, 0), QSizeF(image.size())), radiusPixels);
    const int reach = int(std::ceil(continuousCornerExtent * radiusPixels)) + 1;
    if (2 * reach > image.width() || 2 * reach > image.height()) {
        // Corner regions would overlap: mask the whole picture once.
        applyMask(image, coverageMask(outline, image.rect()), QPoint(0, 0), false, false);
        return;
    }
    // The outline is symmetric about the picture's centre lines, so one corner's coverage serves
    // all four, mirrored.
    const QImage corner = coverageMask(outline, QRect(0, 0, reach, reach));
    applyMask(image, corner, QPoint(0, 0), false, false);
    applyMask(image, corner, QPoint(0, 0), true, false);
    applyMask(image, corner, QPoint(0, 0), false, true);
    applyMask(image, corner, QPoint(0, 0), true, true);
}

} // namespace quarlo
