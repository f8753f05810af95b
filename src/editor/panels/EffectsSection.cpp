#include "editor/panels/EffectsSection.h"

#include "editor/panels/ConfigEdit.h"
#include "editor/panels/SliderWithDefault.h"

namespace quarlo {

namespace {
struct EffectRow {
    const char *key;
    const char *field;
    double SimpleGradientConfig::*member;
    SliderRange range;
    double defaultValue;
    const char *unit;
};

constexpr EffectRow effectRows[] = {
    //% "Blur"
    {QT_TRID_NOOP("blur"), "blurAmount", &SimpleGradientConfig::blurAmount, {0, 80}, 0, ""},
    //% "Saturation"
    {QT_TRID_NOOP("saturation"), "saturation", &SimpleGradientConfig::saturation, {0, 200}, 100, "%"},
    //% "Brightness"
    {QT_TRID_NOOP("brightness"), "brightness", &SimpleGradientConfig::brightness, {50, 150}, 100, "%"},
    //% "Noise"
    {QT_TRID_NOOP("noise"), "noiseAmount", &SimpleGradientConfig::noiseAmount, {0, 100}, 0, ""},
};
} // namespace

EffectsSection::EffectsSection(ScreenshotEditorViewModel *model, QWidget *parent)
    //% "Effects"
    : PanelSection(QT_TRID_NOOP("effects"), parent)
    , m_model(model) {
    for (const EffectRow &row : effectRows) {
        auto *slider = new SliderWithDefault(row.range, row.defaultValue, std::nullopt, true,
                                             QString::fromUtf8(row.unit), 0, this);
        slider->setObjectName(QString::fromLatin1(row.field) + QStringLiteral(".slider"));
        const auto member = row.member;
        connect(slider, &SliderWithDefault::valueChanged, this, [this, member](double value) {
            editConfig(m_model, [member, value](ScreenshotStyleConfig &config) {
                config.gradientConfig.*member = value;
            });
        });
        addTitledRow(row.key, slider);
        m_sliders.append(slider);
    }
    connect(model, &ScreenshotEditorViewModel::configChanged, this, &EffectsSection::refresh);
    refresh();
}

void EffectsSection::refresh() {
    const SimpleGradientConfig &recipe = m_model->config().gradientConfig;
    for (qsizetype i = 0; i < m_sliders.size(); ++i)
        m_sliders.at(i)->setValue(recipe.*effectRows[i].member);
}

} // namespace quarlo
