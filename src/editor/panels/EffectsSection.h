#pragma once
// Section "effects": blur, saturation, brightness and noise of the recipe, which act on every
// background type; the tab hides the section for the transparent background.
#include "editor/panels/PanelSection.h"
#include <QList>

namespace quarlo {

class ScreenshotEditorViewModel;
class SliderWithDefault;

class EffectsSection : public PanelSection {
    Q_OBJECT
public:
    explicit EffectsSection(ScreenshotEditorViewModel *model, QWidget *parent = nullptr);

private:
    void refresh();

    ScreenshotEditorViewModel *m_model;
    QList<SliderWithDefault *> m_sliders;
};

} // namespace quarlo
