#pragma once
// Section "layout": the padding around the screenshot and the screenshot's own scale in percent.
#include "editor/panels/PanelSection.h"

namespace quarlo {

class ScreenshotEditorViewModel;
class SliderWithDefault;

class LayoutSection : public PanelSection {
    Q_OBJECT
public:
    explicit LayoutSection(ScreenshotEditorViewModel *model, QWidget *parent = nullptr);

private:
    void refresh();

    ScreenshotEditorViewModel *m_model;
    SliderWithDefault *m_padding = nullptr;
    SliderWithDefault *m_imageScale = nullptr;
};

} // namespace quarlo
