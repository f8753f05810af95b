#include "render/ContinuousRoundedRect.h"

#include <algorithm>

namespace quarlo {

namespace {
// Offsets of the corner's control points from the corner, in units of the radius. Listed for the
// top-right corner walking clockwise: along the top edge, then down the right edge.
struct CornerPoint {
    double alongTop; // distance left of the right edge
    double down;     // distance below the top edge
};
constexpr CornerPoint cornerCurve[] = {
    // first segment: control, control, end
    {1.08849299, 0},
    {0.86840701, 0},
    {0.63149399, 0.07491100},
    // middle segment
    {0.37282401, 0.16905001},
    {0.16905001, 0.37282401},
    {0.07491100, 0.63149399},
    // last segment
    {0, 0.86840701},
    {0, 1.08849299},
    {0, continuousCornerExtent},
};
} // namespace

QPainterPath continuousRoundedRect(const QRectF &rect, double radius) {
    QPainterPath path;
    const QRectF r = rect.normalized();
    const double limit = std::min(r.width(), r.height()) / (2 * continuousCornerExtent);
    const double rad = std::min(radius, limit);
    if (!(rad > 0)) {
        path.addRect(r);
        return path;
    }
    const QPointF centre = r.center();
    const double hw = r.width() / 2;
    const double hh = r.height() / 2;
    // Each corner is the top-right template mirrored: (sx, sy) picks the quadrant, and swapping
    // the axes on alternate corners keeps the walk clockwise.
    struct Corner {
        double sx, sy;
        bool swap;
    };
    const Corner corners[] = {{1, -1, false}, {1, 1, true}, {-1, 1, false}, {-1, -1, true}};
    auto point = [&](const Corner &c, double along, double down) {
        // Template coordinates: x measured left from the right edge, y down from the top edge.
        double dx = along, dy = down;
        if (c.swap)
            std::swap(dx, dy);
        return QPointF(centre.x() + c.sx * (hw - dx * rad), centre.y() + c.sy * (hh - dy * rad));
    };
    bool first = true;
    for (const Corner &c : corners) {
        const QPointF start = point(c, continuousCornerExtent, 0);
        if (first) {
            path.moveTo(start);
            first = false;
        } else {
            path.lineTo(start);
        }
        for (int i = 0; i < 9; i += 3)
            path.cubicTo(point(c, cornerCurve[i].alongTop, cornerCurve[i].down),
                         point(c, cornerCurve[i + 1].alongTop, cornerCurve[i + 1].down),
                         point(c, cornerCurve[i + 2].alongTop, cornerCurve[i + 2].down));
    }
    path.closeSubpath();
    return path;
}

} // namespace quarlo
