#include "platform/OverlayLook.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace quarlo {

namespace {

QRegion crosshairLines(const OverlayLook &look) {
    if (!look.crosshair)
        return {};
    const QPoint at = *look.crosshair;
    QRegion lines(QRect(0, at.y(), look.bounds.width(), 1));
    lines += QRect(at.x(), 0, 1, look.bounds.height());
    return lines;
}

// The frame is drawn on the lit rectangle's outermost pixels.
QRegion frameRing(const QRect &lit) {
    if (lit.isEmpty())
        return {};
    return QRegion(lit) - QRegion(lit.adjusted(1, 1, -1, -1));
}

} // namespace

QRegion OverlayLook::footprint() const {
    QRegion marks(lit);
    marks += label;
    marks += crosshairLines(*this);
    return marks & QRect(QPoint(), bounds);
}

QRegion OverlayLook::marks() const {
    QRegion marks = frameRing(lit);
    marks += label;
    marks += crosshairLines(*this);
    return marks & QRect(QPoint(), bounds);
}

QRegion OverlayLook::changed(const OverlayLook &before, const OverlayLook &after) {
    if (before == after)
        return {};
    // Another size repaints everything; it only happens when the overlay is laid out anew.
    if (before.bounds != after.bounds)
        return QRegion(QRect(QPoint(), after.bounds));
    // Dimmed on one side and lit on the other.
    QRegion region = QRegion(before.lit).xored(after.lit);
    if (before.lit != after.lit || before.frame != after.frame)
        region += frameRing(before.lit) + frameRing(after.lit);
    // Where a label or a crosshair line was or is, what lies below may have changed too.
    if (before.label != after.label || before.labelText != after.labelText ||
        region.intersects(before.label) || region.intersects(after.label))
        region += QRegion(before.label) + after.label;
    if (before.crosshair != after.crosshair)
        region += crosshairLines(before) + crosshairLines(after);
    return region & QRect(QPoint(), after.bounds);
}

void OverlayLook::paint(QPainter &painter, const QImage &picture, const QRegion &clip,
                        const QFont &font) const {
    const qreal ratio = picture.devicePixelRatio();
    for (const QRect &part : clip) {
        const QRectF pixels(part.x() * ratio, part.y() * ratio, part.width() * ratio, part.height() * ratio);
        painter.drawImage(QRectF(part), picture, pixels);
    }
    painter.save();
    painter.setClipRegion(clip - lit);
    painter.fillRect(QRect(QPoint(), bounds), QColor(0, 0, 0, 110));
    painter.restore();
    painter.setClipRegion(clip);
    if (!lit.isEmpty()) {
        painter.setPen(QPen(frame, 1));
        painter.drawRect(lit.adjusted(0, 0, -1, -1));
    }
    if (!label.isEmpty()) {
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(label, 4, 4);
        painter.fillPath(path, QColor(0, 0, 0, 190));
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(label, Qt::AlignCenter, labelText);
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    if (crosshair) {
        painter.setPen(QPen(QColor(255, 255, 255, 200), 1));
        painter.drawLine(0, crosshair->y(), bounds.width(), crosshair->y());
        painter.drawLine(crosshair->x(), 0, crosshair->x(), bounds.height());
    }
    painter.setClipping(false);
}

} // namespace quarlo
