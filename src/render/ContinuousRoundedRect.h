#pragma once
// The one rounded-rectangle outline of the program (screenshot clip, frame plates, canvas clip).
//
// Corners are "continuous": curvature rises smoothly from zero where the straight edge ends to a
// maximum at the corner's diagonal and falls back, instead of the sudden jump of a circular arc.
// Each corner is three cubic Bezier segments; the straight edge stops 1.52866 r from the corner
// (r = corner radius), the first segment ramps the curvature up to (r - 0.63149 r, 0.07491 r)
// from the corner's edge, the middle segment is close to a circular arc of radius r about the
// diagonal, and the third mirrors the first. When a side is too short for 2 x 1.52866 r the
// radius shrinks to fit, so the outline always stays inside the rectangle and stays convex.
// A radius of 0 or less gives the plain rectangle.
#include <QPainterPath>
#include <QRectF>

namespace quarlo {

// How far the rounding reaches along each edge, as a multiple of the radius.
inline constexpr double continuousCornerExtent = 1.52866483;

QPainterPath continuousRoundedRect(const QRectF &rect, double radius);

} // namespace quarlo
