#include "editor/panels/CornersSection.h"

#include "editor/panels/ConfigEdit.h"
#include "editor/panels/SegmentedChoice.h"
#include "editor/panels/SliderWithDefault.h"

namespace quarlo {

CornersSection::CornersSection(ScreenshotEditorViewModel *model, QWidget *parent)
    //% "Corners"
    : PanelSection(QT_TRID_NOOP("corners"), parent)
    , m_model(model) {
    const QList<SegmentedOption> options = {
        //% "Sharp"
        {QStringLiteral("borderStyle.sharp"), qtTrId("Sharp")},
        //% "Curved"
        {QStringLiteral("borderStyle.curved"), qtTrId("Curved")},
        //% "Round"
        {QStringLiteral("borderStyle.round"), qtTrId("Round")},
    };
    SegmentedLook look;
    look.backdropRadius = 7;
    look.highlightRadius = 5;
    look.verticalPadding = 4;
    m_style = new SegmentedChoice(options, look, this);
    m_style->setObjectName(QStringLiteral("borderStyle.choice"));
    // The choice's title, not shown.
    //% "Style"
    m_style->setAccessibleName(qtTrId("Style"));
    connect(m_style, &SegmentedChoice::chosen, this, [this](int index) {
        const BorderStyle style = allCases<BorderStyle>().at(index);
        m_model->setConfig(withBorderStyle(m_model->config(), style));
    });
    addRow(m_style);

    m_radius = new SliderWithDefaultQreal({0, 40}, 20, std::nullopt, true, QString(), 0, this);
    m_radius->setObjectName(QStringLiteral("borderRadius.slider"));
    connect(m_radius, &SliderWithDefault::valueChanged, this, [this](double value) {
        editConfig(m_model, [value](ScreenshotStyleConfig &config) { config.borderRadius = value; });
    });
    //% "Radius"
    addTitledRow(QT_TRID_NOOP("radius"), m_radius);

    connect(model, &ScreenshotEditorViewModel::configChanged, this, &CornersSection::refresh);
    refresh();
}

void CornersSection::refresh() {
    const ScreenshotStyleConfig &config = m_model->config();
    m_style->setCurrentIndex(int(config.borderStyle));
    m_radius->setValue(config.borderRadius);
}

} // namespace quarlo
