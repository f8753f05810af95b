#pragma once
// What the capture overlay shows over its dimmed frozen picture, as plain values, and which pixels
// differ between two such states.
//
// Guarantees:
// - footprint() holds every pixel that differs from the plain dimmed picture: the lit rectangle
//   (its frame lies inside it), the label box and the crosshair's two lines, within the bounds.
// - changed(before, after) holds every pixel whose colour can differ between the two states, and
//   no pixel that is dimmed and bare in both; equal states change nothing. A part that is the same
//   in both (the same frame, the same label at the same place) is left out.
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>
#include <optional>

class QFont;
class QImage;
class QPainter;

namespace quarlo {

struct OverlayLook {
    QSize bounds;
    // Shown undimmed, framed in `frame`; empty when nothing is lit.
    QRect lit;
    QColor frame;
    // The size label's box and text; an empty box shows none.
    QRect label;
    QString labelText;
    // Where the crosshair's lines cross, when it shows.
    std::optional<QPoint> crosshair;

    bool operator==(const OverlayLook &) const = default;

    QRegion footprint() const;
    // What is drawn over the picture, dimmed or lit: the frame, the label box, the crosshair.
    QRegion marks() const;
    // Draws the look over `picture` (the frozen screen, device pixels with its ratio set) within
    // the painter's clip: the picture, black at 110/255 outside the lit rectangle, the frame, the
    // label in `font`, the crosshair.
    void paint(QPainter &painter, const QImage &picture, const QRegion &clip, const QFont &font) const;
    static QRegion changed(const OverlayLook &before, const OverlayLook &after);
};

} // namespace quarlo
