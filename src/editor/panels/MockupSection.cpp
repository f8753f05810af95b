#include "editor/panels/MockupSection.h"

#include "editor/panels/ColorWell.h"
#include "editor/panels/ConfigEdit.h"
#include "editor/panels/FlowGridLayout.h"
#include "editor/panels/MockupTile.h"
#include "editor/panels/SliderWithDefault.h"

namespace quarlo {

MockupSection::MockupSection(ScreenshotEditorViewModel *model, ColorPanel *colorPanel, QWidget *parent)
    //% "Mockup"
    : PanelSection(QT_TRID_NOOP("mockup"), parent)
    , m_model(model) {
    auto *grid = new QWidget(this);
    auto *layout = new FlowGridLayout(80, 8, 8, grid);
    for (MockupStyle style : allCases<MockupStyle>()) {
        auto *tile = new MockupTile(style, grid);
        tile->setObjectName(QStringLiteral("mockupStyle.") + rawValue(style));
        connect(tile, &QAbstractButton::clicked, this,
                [this, style] { m_model->setConfig(withMockupStyle(m_model->config(), style)); });
        layout->addWidget(tile);
        m_tiles.append(tile);
    }
    addRow(grid);

    m_size = new SliderWithDefaultQreal({0, 10}, 3, 0.5, true, QString(), 1, this);
    m_size->setObjectName(QStringLiteral("mockupBorderSize.slider"));
    connect(m_size, &SliderWithDefault::valueChanged, this, [this](double value) {
        editConfig(m_model, [value](ScreenshotStyleConfig &config) { config.mockupBorderSize = value; });
    });
    //% "Size"
    m_sizeRow = addTitledRow(QT_TRID_NOOP("size"), m_size);

    m_color = new ColorWell(
        colorPanel, false, model, [model] { return model->config().borderColor; },
        [model](const RgbaColor &color) {
            editConfig(model, [color](ScreenshotStyleConfig &config) { config.borderColor = color; });
        },
        this);
    m_color->setObjectName(QStringLiteral("borderColor.well"));
    //% "Color"
    m_colorRow = addTitledRow(QT_TRID_NOOP("color"), m_color);

    connect(model, &ScreenshotEditorViewModel::configChanged, this, &MockupSection::refresh);
    refresh();
}

void MockupSection::refresh() {
    const ScreenshotStyleConfig &config = m_model->config();
    for (MockupTile *tile : m_tiles)
        tile->setSelected(tile->style() == config.mockupStyle);
    m_sizeRow->setVisible(config.showMockup && config.mockupStyle != MockupStyle::defaultStyle);
    m_size->setValue(config.mockupBorderSize);
    m_colorRow->setVisible(config.showMockup && config.mockupStyle == MockupStyle::border);
    m_color->setColor(config.borderColor);
}

} // namespace quarlo
