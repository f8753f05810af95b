#include "render/GradientPainter.h"

#include "render/CanvasGeometry.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QRadialGradient>

namespace quarlo {

namespace {
void setEvenStops(QGradient &gradient, const std::vector<RgbaColor> &colors, bool reversed = false) {
    QGradientStops stops;
    const int n = int(colors.size());
    for (int i = 0; i < n; ++i) {
        const double t = n == 1 ? 0 : double(i) / (n - 1);
        stops.append({reversed ? 1 - t : t, colors[i].toQColor()});
    }
    if (reversed)
        std::reverse(stops.begin(), stops.end());
    gradient.setStops(stops);
}
} // namespace

void drawGradient(QPainter &painter, const QRectF &rect, const SimpleGradientConfig &config) {
    std::vector<RgbaColor> colors = config.gradientColors();
    if (colors.empty() || rect.isEmpty())
        return;
    const QSizeF size = rect.size();
    switch (config.style) {
    case GradientStyle::linear: {
        const auto points = CanvasGeometry::linearGradientPoints(size, config.angle);
        QLinearGradient gradient(rect.topLeft() + points.start, rect.topLeft() + points.end);
        setEvenStops(gradient, colors);
        gradient.setSpread(QGradient::PadSpread);
        painter.fillRect(rect, gradient);
        break;
    }
    case GradientStyle::radial: {
        QRadialGradient gradient(rect.center(), CanvasGeometry::radialGradientRadius(size));
        setEvenStops(gradient, colors);
        gradient.setSpread(QGradient::PadSpread);
        painter.fillRect(rect, gradient);
        break;
    }
    case GradientStyle::angular: {
        colors.push_back(colors.front());
        // Qt's conical gradient sweeps counter-clockwise on screen; reversing the stops makes the
        // recipe run clockwise from the same start angle (0 = pointing right).
        QConicalGradient gradient(rect.center(), 0);
        setEvenStops(gradient, colors, true);
        painter.fillRect(rect, gradient);
        break;
    }
    }
}

void drawColorSource(QPainter &painter, const QRectF &rect, const std::vector<RgbaColor> &colors) {
    if (colors.empty() || rect.isEmpty())
        return;
    if (colors.size() == 1) {
        painter.fillRect(rect, colors.front().toQColor());
        return;
    }
    QLinearGradient gradient(rect.topLeft(), rect.bottomRight());
    setEvenStops(gradient, colors);
    painter.fillRect(rect, gradient);
}

} // namespace quarlo
