#include "preferences/KeyView.h"

#include <QFontInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace quarlo {

namespace {

const QString controlSymbol = QStringLiteral("\u2303");

// The Control sign as a chevron the size and weight of the other modifier signs: the fonts here
// draw U+2303 as a small superscript caret that all but vanishes next to the arrow of Shift.
void drawControlSign(QPainter &painter, const QRectF &area, const QFont &font, const QColor &color) {
    const double em = QFontInfo(font).pixelSize();
    const double width = 0.62 * em;
    const double height = 0.34 * em;
    const QPointF centre = area.center();
    QPainterPath chevron;
    chevron.moveTo(centre.x() - width / 2, centre.y() + height / 2);
    chevron.lineTo(centre.x(), centre.y() - height / 2);
    chevron.lineTo(centre.x() + width / 2, centre.y() + height / 2);
    QPen pen(color, std::max(1.5, 0.13 * em));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.strokePath(chevron, pen);
}

} // namespace

KeyView::KeyView(const QString &text, QWidget *parent)
    : QWidget(parent)
    , m_text(text) {
    setFixedSize(side, side);
    setAccessibleName(text);
}

void KeyView::setText(const QString &text) {
    m_text = text;
    setAccessibleName(text);
    update();
}

void KeyView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF cap = QRectF(rect()).adjusted(1.5, 0.5, -1.5, -3.5);
    QPainterPath shape;
    shape.addRoundedRect(cap, 10, 10);

    // A soft shadow below the cap.
    QPainterPath shadow;
    shadow.addRoundedRect(cap.translated(0, 2.5), 10, 10);
    painter.fillPath(shadow, QColor(0, 0, 0, 60));

    // The native palette decides light or dark; the cap is the button colour with a faint sheen.
    const QPalette &pal = palette();
    painter.fillPath(shape, pal.color(QPalette::Button));
    QLinearGradient sheen(cap.topLeft(), cap.bottomLeft());
    sheen.setColorAt(0, QColor(255, 255, 255, 38));
    sheen.setColorAt(1, QColor(255, 255, 255, 13));
    painter.fillPath(shape, sheen);
    QLinearGradient edge(cap.topLeft(), cap.bottomLeft());
    QColor outline = pal.color(QPalette::Mid);
    outline.setAlpha(200);
    edge.setColorAt(0, outline);
    outline.setAlpha(90);
    edge.setColorAt(1, outline);
    painter.setPen(QPen(QBrush(edge), 1));
    painter.drawPath(shape);

    QFont font = this->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.3);
    const QRectF textArea = cap.adjusted(3, 3, -3, -3);
    // Names of several words may take two lines ("Page Down"); one word stays whole and shrinks
    // instead (Japanese and Chinese would otherwise break it between any two characters).
    const int flags =
        Qt::AlignCenter | (m_text.contains(QLatin1Char(' ')) ? Qt::TextWordWrap : Qt::TextSingleLine);
    // Shrink until a long name fits the cap.
    for (int i = 0; i < 12; ++i) {
        const QRectF needed = QFontMetricsF(font).boundingRect(textArea, flags, m_text);
        if (needed.width() <= textArea.width() && needed.height() <= textArea.height())
            break;
        font.setPointSizeF(font.pointSizeF() * 0.85);
    }
    if (m_text == controlSymbol) {
        drawControlSign(painter, textArea, font, pal.color(QPalette::ButtonText));
        return;
    }
    painter.setFont(font);
    painter.setPen(pal.color(QPalette::ButtonText));
    painter.drawText(textArea, flags, m_text);
}

} // namespace quarlo
