#include "editor/panels/SocialPresetChooser.h"

#include "editor/panels/ConfigEdit.h"
#include "editor/panels/FlowGridLayout.h"
#include "editor/panels/PanelStyle.h"
#include "editor/panels/SocialPresetButton.h"
#include "editor/panels/SocialPresetOrder.h"
#include "style/PresetCatalogues.h"

#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace quarlo {

namespace {
// The group's header: a disclosure chevron, the group's icon and its title, flat whether open or
// closed (a checked tool button looked pressed while the group was open).
class DisclosureHeader : public QToolButton {
public:
    using QToolButton::QToolButton;
    QSize sizeHint() const override {
        const QFontMetrics metrics(font());
        return QSize(14 + 18 + metrics.horizontalAdvance(text()) + 8, std::max(24, metrics.height() + 8));
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (underMouse()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(255, 255, 255, 14));
            painter.drawRoundedRect(QRectF(rect()), 5, 5);
        }
        const QColor ink = toneColor(TextTone::primary);
        // Chevron: right when closed, down when open.
        const QPointF c(8, height() / 2.0);
        QPainterPath chevron;
        if (isChecked()) {
            chevron.moveTo(c + QPointF(-3.5, -1.75));
            chevron.lineTo(c + QPointF(0, 1.75));
            chevron.lineTo(c + QPointF(3.5, -1.75));
        } else {
            chevron.moveTo(c + QPointF(-1.75, -3.5));
            chevron.lineTo(c + QPointF(1.75, 0));
            chevron.lineTo(c + QPointF(-1.75, 3.5));
        }
        painter.setPen(QPen(toneColor(TextTone::secondary), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(chevron);
        const int iconSide = 14;
        icon().paint(&painter, QRect(18, (height() - iconSide) / 2, iconSide, iconSide));
        painter.setPen(ink);
        painter.setFont(font());
        painter.drawText(QRect(18 + iconSide + 6, 0, width() - 18 - iconSide - 6, height()),
                         Qt::AlignVCenter | Qt::AlignLeft, text());
    }
};
} // namespace

SocialPresetChooser::SocialPresetChooser(ScreenshotEditorViewModel *model, QWidget *parent)
    : PanelSection("", parent)
    , m_model(model) {
    setObjectName(QStringLiteral("section.social.presets"));
    m_header = new DisclosureHeader(this);
    m_header->setObjectName(QStringLiteral("socialPresets.toggle"));
    m_header->setCheckable(true);
    m_header->setChecked(false);
    m_header->setAutoRaise(true);
    m_header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_header->setAttribute(Qt::WA_Hover);
    m_header->setIcon(panelIcon("rectangle.3.group", toneColor(TextTone::secondary)));
    //% "Social Media Sizes"
    m_header->setText(qtTrId("social.presets"));
    m_header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_header, &QToolButton::toggled, this, &SocialPresetChooser::setExpanded);
    addRow(m_header);

    m_grid = new QWidget(this);
    m_grid->setObjectName(QStringLiteral("socialPresets.grid"));
    auto *layout = new FlowGridLayout(10, 8, 8, m_grid);
    layout->setFixedColumns(2);
    for (const SocialMediaPreset &preset : socialPresetsInDisplayOrder(socialMediaPresets())) {
        auto *button = new SocialPresetButton(preset, m_grid);
        button->setObjectName(QStringLiteral("socialPreset.") + preset.platform + QLatin1Char('.') +
                              preset.name);
        connect(button, &QAbstractButton::clicked, this,
                [this, preset] { m_model->setConfig(withSocialPresetToggled(m_model->config(), preset)); });
        layout->addWidget(button);
        m_buttons.append(button);
    }
    m_grid->setVisible(false);
    addRow(m_grid);

    connect(model, &ScreenshotEditorViewModel::configChanged, this, &SocialPresetChooser::refresh);
    refresh();
}

bool SocialPresetChooser::isExpanded() const {
    return m_header->isChecked();
}

void SocialPresetChooser::setExpanded(bool expanded) {
    if (m_header->isChecked() != expanded)
        m_header->setChecked(expanded); // comes back here through toggled
    m_header->update();
    m_grid->setVisible(expanded);
}

void SocialPresetChooser::refresh() {
    const std::optional<SocialMediaPreset> &selected = m_model->config().selectedSocialPreset;
    for (SocialPresetButton *button : m_buttons)
        button->setSelected(selected && selected->id == button->preset().id);
}

} // namespace quarlo
