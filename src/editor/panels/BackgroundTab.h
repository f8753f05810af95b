#pragma once
// Tab 1 ("Background"): section "background", then section "effects" unless the background is
// transparent (hiding it keeps the effect values; they apply again with another type).
#include <QWidget>

namespace quarlo {

class ColorPanel;
class EffectsSection;
class ScreenshotEditorViewModel;

class BackgroundTab : public QWidget {
    Q_OBJECT
public:
    BackgroundTab(ScreenshotEditorViewModel *model, ColorPanel *colorPanel, QWidget *parent = nullptr);

private:
    void refresh();

    ScreenshotEditorViewModel *m_model;
    EffectsSection *m_effects = nullptr;
};

} // namespace quarlo
