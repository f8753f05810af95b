#pragma once
// Section "transform": the extra scale, quarter turns left and right (not wrapped: four turns read
// 360°), and, except for the glass frame, the 3-D tilts with their reset buttons.
#include "editor/panels/PanelSection.h"
#include "style/ScreenshotStyleConfig.h"

class QLabel;

namespace quarlo {

class ScreenshotEditorViewModel;
class SliderWithDefault;

class TransformSection : public PanelSection {
    Q_OBJECT
public:
    explicit TransformSection(ScreenshotEditorViewModel *model, QWidget *parent = nullptr);

private:
    SliderWithDefault *addTiltRow(const char *titleKey, const char *field,
                                  double ScreenshotStyleConfig::*member, QWidget **row);
    void refresh();

    ScreenshotEditorViewModel *m_model;
    SliderWithDefault *m_scale = nullptr;
    QLabel *m_rotation = nullptr;
    QWidget *m_rotationXRow = nullptr;
    QWidget *m_rotationYRow = nullptr;
    SliderWithDefault *m_rotationX = nullptr;
    SliderWithDefault *m_rotationY = nullptr;
};

} // namespace quarlo
