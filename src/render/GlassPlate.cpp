#include "render/GlassPlate.h"

#include "render/ContinuousRoundedRect.h"
#include "render/GaussianBlur.h"
#include "render/ImageBuffers.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>

namespace quarlo {

namespace {
// Tint and edge strengths of the glass (white, as opacities).
constexpr double glassTint = 0.08;
constexpr double edgeTopLeft = 0.5;
constexpr double edgeBottomRight = 0.12;
constexpr double edgeWidthPoints = 1;
} // namespace

GlassBackdrop makeGlassBackdrop(const QImage &layer, double sigmaPixels) {
    const int reduction = sigmaPixels >= 12 ? 4 : sigmaPixels >= 6 ? 2 : 1;
    GlassBackdrop backdrop{gaussianBlurReduced(layer, sigmaPixels, reduction, BlurEdges::extended),
                           reduction};
    if (backdrop.image.size() == layer.size())
        backdrop.reduction = 1;
    backdrop.pad = 1;
    backdrop.image = edgeExtendedImage(backdrop.image, backdrop.pad);
    return backdrop;
}

void paintGlassPlate(QPainter &painter, const QRectF &plateRect, double radius,
                     const QTransform &layerToDevice, const GlassBackdrop &backdrop) {
    const QPainterPath plate = continuousRoundedRect(plateRect, radius);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QTransform base = painter.worldTransform();

    // The backdrop is sampled where the plate lands on the canvas, so fill the mapped outline in
    // canvas pixels with an untransformed texture.
    const QPainterPath onCanvas = layerToDevice.map(plate);
    painter.setPen(Qt::NoPen);
    if (!backdrop.image.isNull()) {
        QBrush seen(backdrop.image);
        seen.setTransform(QTransform::fromTranslate(-backdrop.pad, -backdrop.pad) *
                          QTransform::fromScale(backdrop.reduction, backdrop.reduction));
        painter.fillPath(onCanvas, seen);
    }
    painter.fillPath(onCanvas, QColor::fromRgbF(1, 1, 1, glassTint));

    // The edge follows the layer, so it thins and turns with the screenshot.
    painter.setWorldTransform(layerToDevice * base);
    QLinearGradient edge(plateRect.topLeft(), plateRect.bottomRight());
    edge.setColorAt(0, QColor::fromRgbF(1, 1, 1, edgeTopLeft));
    edge.setColorAt(1, QColor::fromRgbF(1, 1, 1, edgeBottomRight));
    QPen pen(QBrush(edge), edgeWidthPoints);
    pen.setMiterLimit(10);
    // Inset by half the line so the edge lies inside the outline.
    const double inset = edgeWidthPoints / 2;
    painter.strokePath(continuousRoundedRect(plateRect.adjusted(inset, inset, -inset, -inset),
                                             std::max(0.0, radius - inset)),
                       pen);
    painter.restore();
}

} // namespace quarlo
