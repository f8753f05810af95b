#pragma once
// Section "corners": the corner style (choosing another style writes its preset radius; choosing
// the current one changes nothing) and the radius itself.
#include "editor/panels/PanelSection.h"

namespace quarlo {

class ScreenshotEditorViewModel;
class SegmentedChoice;
class SliderWithDefault;

class CornersSection : public PanelSection {
    Q_OBJECT
public:
    explicit CornersSection(ScreenshotEditorViewModel *model, QWidget *parent = nullptr);

private:
    void refresh();

    ScreenshotEditorViewModel *m_model;
    SegmentedChoice *m_style = nullptr;
    SliderWithDefault *m_radius = nullptr;
};

} // namespace quarlo
