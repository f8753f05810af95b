#pragma once
// The clear glass plate behind a framed screenshot: the canvas behind the plate, blurred and
// lightly brightened, edged with a thin highlight that fades from the top-left to the
// bottom-right. No fill colour of its own: over a transparent canvas only the faint tint and the
// edge remain, so the plate is always translucent.
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QTransform>

namespace quarlo {

// Blur of the backdrop seen through the glass, points.
inline constexpr double glassBlurPoints = 8;

// The canvas background blurred by glassBlurPoints. Frosted glass shows no fine detail, so it is
// kept at a reduced size and drawn enlarged: each backdrop pixel covers `reduction` x `reduction`
// canvas pixels.
struct GlassBackdrop {
    QImage image;
    int reduction = 1;
    // Backdrop pixels of repeated edge around the canvas's own (so a plate at the canvas edge
    // shows that edge, not the opposite one).
    int pad = 0;
};

// `layer` (the finished background) blurred by `sigmaPixels`, reduced about as far as the blur's
// own width allows without showing blocks.
GlassBackdrop makeGlassBackdrop(const QImage &layer, double sigmaPixels);

// `plate` (continuous corners of `radius`) is in layer points and `layerToDevice` maps it onto the
// canvas; the backdrop lies in the painter's untransformed (device) coordinates.
void paintGlassPlate(QPainter &painter, const QRectF &plate, double radius, const QTransform &layerToDevice,
                     const GlassBackdrop &backdrop);

} // namespace quarlo
