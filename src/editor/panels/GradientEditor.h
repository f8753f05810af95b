#pragma once
// The gradient editor of the background section: geometry choice, colour wells (the middle one
// only with three colours), the two/three-colour switch, Randomize, the angle (linear only) and
// the preset grid. A preset replaces the recipe but keeps its blur, noise, saturation and
// brightness; only Randomize and the presets touch the selected preset.
#include <QList>
#include <QWidget>

class QLabel;
class QSlider;
class QToolButton;

namespace quarlo {

class ColorPanel;
class ColorWell;
class GradientPresetSwatch;
class ScreenshotEditorViewModel;
class SegmentedChoice;

class GradientEditor : public QWidget {
    Q_OBJECT
public:
    GradientEditor(ScreenshotEditorViewModel *model, ColorPanel *colorPanel, QWidget *parent = nullptr);

private:
    QWidget *makeColorRow(ColorPanel *colorPanel);
    QWidget *makeAngleRow();
    QWidget *makePresetGrid();
    void refresh();

    ScreenshotEditorViewModel *m_model;
    SegmentedChoice *m_style = nullptr;
    QList<ColorWell *> m_wells;
    QToolButton *m_colorCount = nullptr;
    QWidget *m_angleRow = nullptr;
    QSlider *m_angle = nullptr;
    QLabel *m_angleLabel = nullptr;
    QList<GradientPresetSwatch *> m_presets;
};

} // namespace quarlo
