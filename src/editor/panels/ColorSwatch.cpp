#include "editor/panels/ColorSwatch.h"

#include <QConicalGradient>
#include <QPainter>

namespace quarlo {

namespace {
constexpr double diameter = 32;
}

ColorSwatch::ColorSwatch(Kind kind, const RgbaColor &fill, QWidget *parent)
    : QAbstractButton(parent)
    , m_kind(kind)
    , m_fill(fill) {
    setFixedSize(int(diameter), int(diameter));
    setCursor(Qt::PointingHandCursor);
}

void ColorSwatch::setMarked(bool marked) {
    if (marked == m_marked)
        return;
    m_marked = marked;
    update();
}

void ColorSwatch::setInnerColor(const std::optional<RgbaColor> &color) {
    if (color == m_inner)
        return;
    m_inner = color;
    update();
}

void ColorSwatch::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF circle(0, 0, diameter, diameter);
    painter.setPen(Qt::NoPen);
    if (m_kind == Kind::custom) {
        // Red, yellow, green, cyan, blue, purple, red, clockwise; Qt sweeps the other way.
        QConicalGradient rainbow(circle.center(), 0);
        const std::pair<double, QColor> stops[] = {
            {0, Qt::red},     {0.17, Qt::yellow},          {0.33, Qt::green}, {0.5, Qt::cyan},
            {0.67, Qt::blue}, {0.83, QColor(128, 0, 128)}, {1.0, Qt::red}};
        for (const auto &[at, colour] : stops)
            rainbow.setColorAt(1 - at, colour);
        painter.setBrush(rainbow);
    } else {
        painter.setBrush(m_fill.toQColor());
    }
    painter.drawEllipse(circle);

    if (m_kind == Kind::custom && m_inner) {
        const QRectF inner(circle.center() - QPointF(12, 12), QSizeF(24, 24));
        painter.setBrush(m_inner->toQColor());
        painter.setPen(QPen(Qt::white, 2));
        painter.drawEllipse(inner.adjusted(1, 1, -1, -1));
    }
    // The ring lies inside the circle.
    const double ring = m_marked ? 2.5 : 1.0;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(m_marked ? QPen(Qt::white, ring) : QPen(QColor(255, 255, 255, int(0.2 * 255)), ring));
    painter.drawEllipse(circle.adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2));
}

} // namespace quarlo
