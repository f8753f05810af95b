#pragma once
// The colour background choices: one swatch per colour preset, then the custom-colour button.
// A swatch selects its preset and clears the image and the custom colour; the custom button opens
// the colour panel, whose every non-clear pick clears the preset and the image.
#include <QList>
#include <QWidget>

namespace quarlo {

class ColorPanel;
class ColorSwatch;
class ScreenshotEditorViewModel;

class ColorPresetRow : public QWidget {
    Q_OBJECT
public:
    ColorPresetRow(ScreenshotEditorViewModel *model, ColorPanel *colorPanel, QWidget *parent = nullptr);

    // What the custom button does: also usable without the button.
    static void openCustomColor(ScreenshotEditorViewModel *model, ColorPanel *colorPanel);

private:
    void refresh();

    ScreenshotEditorViewModel *m_model;
    QList<ColorSwatch *> m_swatches;
    ColorSwatch *m_custom = nullptr;
};

} // namespace quarlo
