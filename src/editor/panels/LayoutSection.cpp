#include "editor/panels/LayoutSection.h"

#include "editor/panels/ConfigEdit.h"
#include "editor/panels/SliderWithDefault.h"

namespace quarlo {

LayoutSection::LayoutSection(ScreenshotEditorViewModel *model, QWidget *parent)
    //% "Layout"
    : PanelSection(QT_TRID_NOOP("layout"), parent)
    , m_model(model) {
    m_padding = new SliderWithDefaultQreal({0, 200}, 80, std::nullopt, true, QString(), 0, this);
    m_padding->setObjectName(QStringLiteral("padding.slider"));
    connect(m_padding, &SliderWithDefault::valueChanged, this, [this](double value) {
        editConfig(m_model, [value](ScreenshotStyleConfig &config) { config.padding = value; });
    });
    //% "Padding"
    addTitledRow(QT_TRID_NOOP("padding"), m_padding);

    m_imageScale =
        new SliderWithDefaultQreal({10, 200}, 100, std::nullopt, true, QStringLiteral("%"), 0, this);
    m_imageScale->setObjectName(QStringLiteral("imageScale.slider"));
    connect(m_imageScale, &SliderWithDefault::valueChanged, this, [this](double value) {
        editConfig(m_model, [value](ScreenshotStyleConfig &config) { config.imageScale = value; });
    });
    //% "Scale"
    addTitledRow(QT_TRID_NOOP("scale"), m_imageScale);

    connect(model, &ScreenshotEditorViewModel::configChanged, this, &LayoutSection::refresh);
    refresh();
}

void LayoutSection::refresh() {
    const ScreenshotStyleConfig &config = m_model->config();
    m_padding->setValue(config.padding);
    m_imageScale->setValue(config.imageScale);
}

} // namespace quarlo
