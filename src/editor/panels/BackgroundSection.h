#pragma once
// Section "background": the four background types, and below them what the chosen type offers
// (a note for transparent, colour presets, the gradient editor, or import plus wallpapers).
// The part below is rebuilt only when the type changes.
#include "editor/panels/PanelSection.h"
#include "style/BackgroundType.h"

namespace quarlo {

class ColorPanel;
class ScreenshotEditorViewModel;
class SegmentedChoice;

class BackgroundSection : public PanelSection {
    Q_OBJECT
public:
    BackgroundSection(ScreenshotEditorViewModel *model, ColorPanel *colorPanel, QWidget *parent = nullptr);

    QWidget *typeContent() const { return m_content; }

private:
    void refresh();
    QWidget *makeContent(BackgroundType type);

    ScreenshotEditorViewModel *m_model;
    ColorPanel *m_colorPanel;
    SegmentedChoice *m_types = nullptr;
    QWidget *m_content = nullptr;
    BackgroundType m_contentType = BackgroundType::transparent;
};

} // namespace quarlo
