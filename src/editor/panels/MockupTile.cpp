#include "editor/panels/MockupTile.h"

#include "editor/panels/PanelStyle.h"

#include <QPainter>
#include <QPainterPath>

namespace quarlo {

namespace {
constexpr int miniatureHeight = 38;
constexpr int spacing = 4;
constexpr int labelHeight = 12;

QString plainName(MockupStyle style) {
    switch (style) {
    case MockupStyle::defaultStyle:
        //% "Default"
        return qtTrId("Default");
    case MockupStyle::glassEffect:
        //% "Glass"
        return qtTrId("Glass");
    case MockupStyle::border:
        //% "Border"
        return qtTrId("Border");
    }
    return {};
}

QPainterPath rounded(const QRectF &rect, double radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}
} // namespace

MockupTile::MockupTile(MockupStyle style, QWidget *parent)
    : QAbstractButton(parent)
    , m_style(style) {
    setText(plainName(style));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void MockupTile::setSelected(bool selected) {
    if (selected == m_selected)
        return;
    m_selected = selected;
    update();
}

QSize MockupTile::sizeHint() const {
    return {80, miniatureHeight + spacing + labelHeight};
}

QSize MockupTile::minimumSizeHint() const {
    return sizeHint();
}

void MockupTile::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF miniature(0.5, 0.5, width() - 1.0, miniatureHeight - 1.0);
    painter.fillPath(rounded(miniature, 6), QColor(128, 128, 128, int(0.2 * 255)));

    const double cardInset = m_style == MockupStyle::defaultStyle ? 4 : 8;
    if (m_style != MockupStyle::defaultStyle) {
        const QRectF plate = miniature.adjusted(4, 4, -4, -4);
        const QColor fill = m_style == MockupStyle::glassEffect ? QColor(255, 255, 255, 60)
                                                                : QColor(128, 128, 128, int(0.5 * 255));
        painter.fillPath(rounded(plate, 4), fill);
        if (m_style == MockupStyle::glassEffect) {
            // A light rim stands in for the frosted edge.
            painter.setPen(QPen(QColor(255, 255, 255, 90), 0.75));
            painter.drawPath(rounded(plate, 4));
        }
    }
    const QRectF card = miniature.adjusted(cardInset, cardInset, -cardInset, -cardInset);
    painter.fillPath(rounded(card, 3), QColor(255, 255, 255, int(0.9 * 255)));

    painter.setPen(m_selected ? QPen(Qt::white, 2) : QPen(QColor(255, 255, 255, int(0.1 * 255)), 0.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(rounded(miniature, 6));

    painter.setPen(toneColor(m_selected ? TextTone::primary : TextTone::secondary));
    painter.setFont(panelFont(9));
    painter.drawText(QRectF(0, miniatureHeight + spacing, width(), labelHeight), Qt::AlignCenter, text());
}

} // namespace quarlo
