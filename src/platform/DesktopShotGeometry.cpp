#include "platform/DesktopShotGeometry.h"

#include <QtMath>

namespace quarlo {

namespace DesktopShotGeometry {

QRect boundingBox(const QList<QRect> &screenGeometries) {
    QRect box;
    for (const QRect &geometry : screenGeometries)
        box = box.united(geometry);
    return box;
}

QRect screenInShot(QSize shotSize, const QRect &desktopBox, const QRect &screenGeometry) {
    if (desktopBox.isEmpty() || shotSize.isEmpty())
        return {};
    const qreal sx = qreal(shotSize.width()) / desktopBox.width();
    const qreal sy = qreal(shotSize.height()) / desktopBox.height();
    // Edges are rounded, not sizes, so neighbouring screens tile the picture without gaps.
    const int left = qRound((screenGeometry.x() - desktopBox.x()) * sx);
    const int top = qRound((screenGeometry.y() - desktopBox.y()) * sy);
    const int right = qRound((screenGeometry.x() + screenGeometry.width() - desktopBox.x()) * sx);
    const int bottom = qRound((screenGeometry.y() + screenGeometry.height() - desktopBox.y()) * sy);
    return QRect(QPoint(left, top), QSize(right - left, bottom - top)).intersected(QRect(QPoint(), shotSize));
}

} // namespace DesktopShotGeometry

} // namespace quarlo
