#include "editor/panels/SocialPresetChooser.h"

#include "editor/panels/ConfigEdit.h"
#include "editor/panels/FlowGridLayout.h"
#include "editor/panels/PanelStyle.h"
#include "editor/panels/SocialPresetButton.h"
#include "editor/panels/SocialPresetOrder.h"
#include "style/PresetCatalogues.h"

#include <QToolButton>

SocialPresetChooser::SocialPresetChooser(ScreenshotEditorViewModel *model, QWidget *parent)
    : PanelSection("", parent)
    , m_model(model) {
    setObjectName(QStringLiteral("section.social.presets"));
    m_header = new QToolButton(this);
    m_header->setObjectName(QStringLiteral("socialPresets.toggle"));
    m_header->setCheckable(true);
    m_header->setChecked(false);
    m_header->setAutoRaise(true);
    m_header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_header->setArrowType(Qt::RightArrow);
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
        connect(button, &QAbstractButton::clicked, this, [this, preset] {
            editConfig(m_model, [&preset](ScreenshotStyleConfig &config) {
                if (config.selectedSocialPreset && config.selectedSocialPreset->id == preset.id)
                    config.selectedSocialPreset.reset();
                else
                    config.selectedSocialPreset = preset;
            });
        });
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
    m_header->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
    m_grid->setVisible(expanded);
}

void SocialPresetChooser::refresh() {
    const std::optional<SocialMediaPreset> &selected = m_model->config().selectedSocialPreset;
    for (SocialPresetButton *button : m_buttons)
        button->setSelected(selected && selected->id == button->preset().id);
}
