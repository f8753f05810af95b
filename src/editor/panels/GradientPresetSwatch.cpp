#include "editor/panels/GradientPresetSwatch.h"

#include "render/GradientPainter.h"

#include <QPainter>
#include <QPainterPath>

namespace quarlo {

GradientPresetSwatch::GradientPresetSwatch(const SimpleGradientPreset &preset, QWidget *parent)
    : QAbstractButton(parent)
    , m_preset(preset) {
    setFixedSize(48, 32);
    setToolTip(preset.name);
    setAccessibleName(preset.name);
    setCursor(Qt::PointingHandCursor);
}

void GradientPresetSwatch::setSelected(bool selected) {
    if (selected == m_selected)
        return;
    m_selected = selected;
    update();
}

void GradientPresetSwatch::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(0, 0, 48, 32);
    QPainterPath outline;
    outline.addRoundedRect(frame, 6, 6);
    painter.setClipPath(outline);
    drawGradient(painter, frame, m_preset.config);
    // The edge lies inside the outline: stroke half a line width in.
    const double lineWidth = m_selected ? 2 : 0.5;
    QPainterPath edge;
    edge.addRoundedRect(frame.adjusted(lineWidth / 2, lineWidth / 2, -lineWidth / 2, -lineWidth / 2),
                        6 - lineWidth / 2, 6 - lineWidth / 2);
    painter.setPen(m_selected ? QPen(Qt::white, 2) : QPen(QColor(255, 255, 255, int(0.15 * 255)), 0.5));
    painter.drawPath(edge);
}

} // namespace quarlo
