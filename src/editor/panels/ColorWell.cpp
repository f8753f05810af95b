#include "editor/panels/ColorWell.h"

#include "editor/panels/ColorPanel.h"

#include <QPainter>
#include <QPainterPath>

namespace quarlo {

ColorWell::ColorWell(ColorPanel *panel, bool showsOpacity, QObject *context, std::function<RgbaColor()> read,
                     std::function<void(const RgbaColor &)> write, QWidget *parent)
    : QAbstractButton(parent)
    , m_panel(panel)
    , m_showsOpacity(showsOpacity) {
    setFixedSize(36, 32);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::clicked, this,
            [this, context, read, write] { m_panel->open(read(), m_showsOpacity, context, write); });
}

void ColorWell::setColor(const RgbaColor &color) {
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void ColorWell::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = QRectF(rect()).adjusted(2, 3, -2, -3);
    QPainterPath frame;
    frame.addRoundedRect(outer, 5, 5);
    painter.fillPath(frame, QColor(255, 255, 255, 30));
    const QRectF inner = outer.adjusted(3, 3, -3, -3);
    QPainterPath swatch;
    swatch.addRoundedRect(inner, 3, 3);
    painter.save();
    painter.setClipPath(swatch);
    // A checkerboard under the colour makes its opacity visible.
    const int cell = 4;
    for (int y = int(inner.top()); y < inner.bottom(); y += cell) {
        for (int x = int(inner.left()); x < inner.right(); x += cell) {
            const bool dark = ((x - int(inner.left())) / cell + (y - int(inner.top())) / cell) % 2;
            painter.fillRect(QRect(x, y, cell, cell), dark ? QColor(150, 150, 150) : QColor(220, 220, 220));
        }
    }
    painter.fillRect(inner, m_color.toQColor());
    painter.restore();
    painter.setPen(QPen(QColor(255, 255, 255, isDown() || hasFocus() ? 200 : 60), 1));
    painter.drawPath(frame);
}

} // namespace quarlo
