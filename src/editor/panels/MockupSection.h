#pragma once
// Section "mockup": the three frame tiles, the frame size (only for a shown, non-default frame)
// and the plate colour (only for the border frame). Choosing the glass frame also levels the 3-D tilt.
#include "editor/panels/PanelSection.h"
#include <QList>

namespace quarlo {

class ColorPanel;
class ColorWell;
class MockupTile;
class ScreenshotEditorViewModel;
class SliderWithDefault;

class MockupSection : public PanelSection {
    Q_OBJECT
public:
    MockupSection(ScreenshotEditorViewModel *model, ColorPanel *colorPanel, QWidget *parent = nullptr);

private:
    void refresh();

    ScreenshotEditorViewModel *m_model;
    QList<MockupTile *> m_tiles;
    QWidget *m_sizeRow = nullptr;
    SliderWithDefault *m_size = nullptr;
    QWidget *m_colorRow = nullptr;
    ColorWell *m_color = nullptr;
};

} // namespace quarlo
