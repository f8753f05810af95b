#include "editor/panels/GradientEditor.h"

#include "editor/panels/ColorWell.h"
#include "editor/panels/ConfigEdit.h"
#include "editor/panels/FlowGridLayout.h"
#include "editor/panels/GradientPresetSwatch.h"
#include "editor/panels/PanelStyle.h"
#include "editor/panels/SegmentedChoice.h"
#include "style/PresetCatalogues.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace quarlo {

namespace {
constexpr int angleStep = 15;

QString styleLabel(GradientStyle style) {
    switch (style) {
    case GradientStyle::linear:
        //% "Linear"
        return qtTrId("Linear");
    case GradientStyle::radial:
        //% "Radial"
        return qtTrId("Radial");
    case GradientStyle::angular:
        //% "Angular"
        return qtTrId("Angular");
    }
    return {};
}
} // namespace

GradientEditor::GradientEditor(ScreenshotEditorViewModel *model, ColorPanel *colorPanel, QWidget *parent)
    : QWidget(parent)
    , m_model(model) {
    setObjectName(QStringLiteral("gradientEditor"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);

    QList<SegmentedOption> options;
    for (GradientStyle style : allCases<GradientStyle>())
        options.append({QStringLiteral("style.") + rawValue(style), styleLabel(style)});
    SegmentedLook look;
    look.backdropRadius = -1;
    look.highlightRadius = -1;
    look.innerPadding = 3;
    look.spacing = 2;
    look.verticalPadding = 7;
    look.fontSize = 11;
    m_style = new SegmentedChoice(options, look, this);
    m_style->setObjectName(QStringLiteral("style.choice"));
    connect(m_style, &SegmentedChoice::chosen, this, [this](int index) {
        const GradientStyle style = allCases<GradientStyle>().at(index);
        editConfig(m_model, [style](ScreenshotStyleConfig &config) { config.gradientConfig.style = style; });
    });
    column->addWidget(m_style);
    column->addWidget(makeColorRow(colorPanel));
    column->addWidget(makeAngleRow());
    column->addWidget(makePresetGrid());

    connect(model, &ScreenshotEditorViewModel::configChanged, this, &GradientEditor::refresh);
    refresh();
}

QWidget *GradientEditor::makeColorRow(ColorPanel *colorPanel) {
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    const std::array<RgbaColor SimpleGradientConfig::*, 3> members = {
        &SimpleGradientConfig::color1, &SimpleGradientConfig::color2, &SimpleGradientConfig::color3};
    for (size_t i = 0; i < members.size(); ++i) {
        const auto member = members[i];
        auto *well = new ColorWell(
            colorPanel, true, m_model,
            [model = m_model, member] { return model->config().gradientConfig.*member; },
            [model = m_model, member](const RgbaColor &color) {
                editConfig(model, [member, color](ScreenshotStyleConfig &config) {
                    config.gradientConfig.*member = color;
                });
            },
            row);
        well->setObjectName(QStringLiteral("color%1.well").arg(i + 1));
        layout->addWidget(well);
        m_wells.append(well);
    }
    layout->addStretch(1);

    m_colorCount = new QToolButton(row);
    m_colorCount->setObjectName(QStringLiteral("useThreeColors.button"));
    connect(m_colorCount, &QToolButton::clicked, this, [this] {
        editConfig(m_model, [](ScreenshotStyleConfig &config) {
            config.gradientConfig.useThreeColors = !config.gradientConfig.useThreeColors;
        });
    });
    layout->addWidget(m_colorCount);

    auto *randomize = new QToolButton(row);
    randomize->setObjectName(QStringLiteral("randomize.button"));
    setSymbol(randomize, "dice.fill", 14);
    //% "Randomize"
    randomize->setToolTip(qtTrId("Randomize"));
    connect(randomize, &QToolButton::clicked, this, [this] { m_model->randomizeGradient(); });
    layout->addWidget(randomize);
    return row;
}

QWidget *GradientEditor::makeAngleRow() {
    m_angleRow = new QWidget(this);
    m_angleRow->setObjectName(QStringLiteral("angle.row"));
    auto *layout = new QHBoxLayout(m_angleRow);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto *symbol = new QToolButton(m_angleRow);
    symbol->setAutoRaise(true);
    symbol->setEnabled(false);
    setSymbol(symbol, "angle", 13);
    layout->addWidget(symbol);

    m_angle = new QSlider(Qt::Horizontal, m_angleRow);
    m_angle->setObjectName(QStringLiteral("angle.slider"));
    m_angle->setRange(0, 360 / angleStep);
    m_angle->setPageStep(3);
    connect(m_angle, &QSlider::valueChanged, this, [this](int position) {
        const double angle = position * angleStep;
        editConfig(m_model, [angle](ScreenshotStyleConfig &config) { config.gradientConfig.angle = angle; });
    });
    layout->addWidget(m_angle, 1);

    m_angleLabel = new QLabel(m_angleRow);
    m_angleLabel->setObjectName(QStringLiteral("angle.label"));
    m_angleLabel->setFixedWidth(35);
    m_angleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_angleLabel->setFont(panelFont(11, QFont::Normal, true));
    setLabelTone(m_angleLabel, TextTone::secondary);
    layout->addWidget(m_angleLabel);
    return m_angleRow;
}

QWidget *GradientEditor::makePresetGrid() {
    auto *grid = new QWidget(this);
    grid->setObjectName(QStringLiteral("gradientPresets"));
    auto *layout = new FlowGridLayout(48, 6, 6, grid);
    const std::vector<SimpleGradientPreset> &presets = gradientPresets();
    for (size_t row = 0; row < presets.size(); ++row) {
        auto *swatch = new GradientPresetSwatch(presets[row], grid);
        swatch->setObjectName(QStringLiteral("gradientPreset.%1").arg(row));
        connect(swatch, &QAbstractButton::clicked, this, [this, preset = presets[row]] {
            m_model->setConfig(withGradientPreset(m_model->config(), preset));
        });
        layout->addWidget(swatch);
        m_presets.append(swatch);
    }
    return grid;
}

void GradientEditor::refresh() {
    const ScreenshotStyleConfig &config = m_model->config();
    const SimpleGradientConfig &recipe = config.gradientConfig;
    m_style->setCurrentIndex(int(recipe.style));
    m_wells.at(0)->setColor(recipe.color1);
    m_wells.at(1)->setColor(recipe.color2);
    m_wells.at(1)->setVisible(recipe.useThreeColors);
    m_wells.at(2)->setColor(recipe.color3);
    setSymbol(m_colorCount, recipe.useThreeColors ? "3.circle.fill" : "2.circle.fill", 14);
    //% "Use 2 colors"
    const char *twoColors = QT_TRID_NOOP("Use 2 colors");
    //% "Use 3 colors"
    const char *threeColors = QT_TRID_NOOP("Use 3 colors");
    m_colorCount->setToolTip(qtTrId(recipe.useThreeColors ? twoColors : threeColors));

    m_angleRow->setVisible(recipe.style == GradientStyle::linear);
    {
        const QSignalBlocker blocker(m_angle);
        m_angle->setValue(int(std::lround(recipe.angle / angleStep)));
    }
    const long long degrees =
        std::isfinite(recipe.angle) ? static_cast<long long>(std::trunc(recipe.angle)) : 0;
    //% "%1°"
    m_angleLabel->setText(qtTrId("%lld°").arg(QLocale().toString(degrees)));

    for (GradientPresetSwatch *swatch : m_presets)
        swatch->setSelected(config.selectedGradientPreset &&
                            config.selectedGradientPreset->id == swatch->preset().id);
}

} // namespace quarlo
