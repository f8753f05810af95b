#include "editor/panels/SocialPresetButton.h"

#include "editor/panels/PanelStyle.h"
#include "editor/panels/SocialPresetNames.h"

#include <QPainter>
#include <QPainterPath>

namespace quarlo {

namespace {
constexpr int padding = 6;
constexpr int shapeHeight = 24;
constexpr int spacing = 3;
constexpr int nameHeight = 12;
} // namespace

SocialPresetButton::SocialPresetButton(const SocialMediaPreset &preset, QWidget *parent)
    : QAbstractButton(parent)
    , m_preset(preset) {
    setText(shownPresetName(preset.name));
    //% "%1 — %2 (%3)"
    setToolTip(qtTrId("social.preset.tooltip")
                   .arg(shownPresetPlatform(preset.platform), shownPresetName(preset.name), preset.ratio));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SocialPresetButton::setSelected(bool selected) {
    if (selected == m_selected)
        return;
    m_selected = selected;
    update();
}

QSize SocialPresetButton::sizeHint() const {
    return {10 + 2 * padding, 2 * padding + shapeHeight + spacing + nameHeight};
}

QSize SocialPresetButton::minimumSizeHint() const {
    return sizeHint();
}

QSizeF SocialPresetButton::shapeSize(std::int64_t width, std::int64_t height, double maximumWidth,
                                     double heightLimit) {
    if (width <= 0 || height <= 0)
        return {0, 0};
    const double ratio = double(width) / double(height);
    QSizeF size(heightLimit * ratio, heightLimit);
    if (size.width() > maximumWidth && maximumWidth > 0)
        size = QSizeF(maximumWidth, maximumWidth / ratio);
    return size;
}

void SocialPresetButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = accentColor(this);
    if (m_selected) {
        QPainterPath background;
        background.addRoundedRect(QRectF(rect()), 6, 6);
        painter.fillPath(background, withOpacity(accent, 0.1));
    }
    const QSizeF size = shapeSize(m_preset.width, m_preset.height, width() - 2.0 * padding);
    const QRectF shape(QPointF((width() - size.width()) / 2, padding + (shapeHeight - size.height()) / 2),
                       size);
    QPainterPath path;
    path.addRoundedRect(shape, 4, 4);
    painter.fillPath(path, m_selected ? withOpacity(accent, 0.3) : QColor(128, 128, 128, int(0.15 * 255)));

    painter.setPen(toneColor(m_selected ? TextTone::primary : TextTone::secondary));
    painter.setFont(panelFont(9));
    painter.drawText(QRectF(0, padding + shapeHeight + spacing, width(), nameHeight), Qt::AlignCenter,
                     text());
}

} // namespace quarlo
