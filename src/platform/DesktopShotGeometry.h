#pragma once
// Where each screen lies in one picture of the whole desktop, as a screenshot service returns it.
// The picture covers the bounding box of all screens (Qt's logical geometries); its scale is the
// picture's width over the box's width (and height over height), so a desktop at scale 2 gives a
// picture twice the size in each direction. The result is clipped to the picture.
#include <QList>
#include <QRect>
#include <QSize>

namespace quarlo {

namespace DesktopShotGeometry {

QRect boundingBox(const QList<QRect> &screenGeometries);

// The part of a desktop picture of `shotSize` that shows the screen at `screenGeometry`.
QRect screenInShot(QSize shotSize, const QRect &desktopBox, const QRect &screenGeometry);

} // namespace DesktopShotGeometry

} // namespace quarlo
