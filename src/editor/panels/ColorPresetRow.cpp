#include "editor/panels/ColorPresetRow.h"

#include "editor/panels/ColorPanel.h"
#include "editor/panels/ColorSwatch.h"
#include "editor/panels/ConfigEdit.h"
#include "style/PresetCatalogues.h"

#include <QHBoxLayout>

namespace quarlo {

ColorPresetRow::ColorPresetRow(ScreenshotEditorViewModel *model, ColorPanel *colorPanel, QWidget *parent)
    : QWidget(parent)
    , m_model(model) {
    setObjectName(QStringLiteral("colorPresets"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    const std::vector<MagicPreset> &presets = magicPresets();
    for (size_t i = 0; i < presets.size(); ++i) {
        const MagicPreset &preset = presets[i];
        const RgbaColor fill = preset.colors.empty() ? RgbaColor::white() : preset.colors.front();
        auto *swatch = new ColorSwatch(ColorSwatch::Kind::preset, fill, this);
        swatch->setObjectName(QStringLiteral("magicPreset.%1").arg(i));
        connect(swatch, &QAbstractButton::clicked, this,
                [this, preset] { m_model->setConfig(withMagicPreset(m_model->config(), preset)); });
        row->addWidget(swatch);
        m_swatches.append(swatch);
    }
    m_custom = new ColorSwatch(ColorSwatch::Kind::custom, RgbaColor::white(), this);
    m_custom->setObjectName(QStringLiteral("customColor.button"));
    connect(m_custom, &QAbstractButton::clicked, this,
            [model, colorPanel] { openCustomColor(model, colorPanel); });
    row->addWidget(m_custom);
    row->addStretch(1);

    connect(model, &ScreenshotEditorViewModel::configChanged, this, &ColorPresetRow::refresh);
    refresh();
}

void ColorPresetRow::openCustomColor(ScreenshotEditorViewModel *model, ColorPanel *colorPanel) {
    const RgbaColor current = model->config().customColor;
    colorPanel->open(
        isClearColor(current) ? RgbaColor::white() : current, true, model,
        [model](const RgbaColor &color) { model->setConfig(withCustomColor(model->config(), color)); });
}

void ColorPresetRow::refresh() {
    const ScreenshotStyleConfig &config = m_model->config();
    const bool clear = isClearColor(config.customColor);
    const std::vector<MagicPreset> &presets = magicPresets();
    for (qsizetype i = 0; i < m_swatches.size(); ++i) {
        m_swatches.at(i)->setMarked(clear && config.selectedMagicPreset &&
                                    config.selectedMagicPreset->id == presets[size_t(i)].id);
    }
    m_custom->setMarked(!clear);
    m_custom->setInnerColor(clear ? std::nullopt : std::optional<RgbaColor>(config.customColor));
}

} // namespace quarlo
