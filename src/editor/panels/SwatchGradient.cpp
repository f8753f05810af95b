#include "editor/panels/SwatchGradient.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

void paintSwatchGradient(QPainter &painter, const QRectF &rect, const SimpleGradientConfig &recipe) {
    std::vector<RgbaColor> colors = recipe.gradientColors();
    if (colors.empty())
        return;
    auto addStops = [](QGradient &gradient, const std::vector<RgbaColor> &list, bool reversed) {
        const double last = std::max<double>(1, double(list.size()) - 1);
        for (size_t i = 0; i < list.size(); ++i) {
            const double at = i / last;
            gradient.setColorAt(reversed ? 1 - at : at, list[i].toQColor());
        }
    };
    switch (recipe.style) {
    case GradientStyle::linear: {
        const double theta = (recipe.angle - 90) * std::numbers::pi / 180;
        const double c = std::cos(theta) / 2;
        const double s = std::sin(theta) / 2;
        QLinearGradient gradient(
            rect.left() + (0.5 - c) * rect.width(), rect.top() + (0.5 - s) * rect.height(),
            rect.left() + (0.5 + c) * rect.width(), rect.top() + (0.5 + s) * rect.height());
        addStops(gradient, colors, false);
        painter.fillRect(rect, gradient);
        break;
    }
    case GradientStyle::radial: {
        QRadialGradient gradient(rect.center(), 0.7 * std::max(rect.width(), rect.height()));
        addStops(gradient, colors, false);
        painter.fillRect(rect, gradient);
        break;
    }
    case GradientStyle::angular: {
        colors.push_back(colors.front());
        // Qt sweeps counter-clockwise on screen; reversed stops run clockwise from the right.
        QConicalGradient gradient(rect.center(), 0);
        addStops(gradient, colors, true);
        painter.fillRect(rect, gradient);
        break;
    }
    }
}
