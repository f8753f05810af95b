#pragma once
// The collapsible chooser of export sizes (collapsed when built): every preset of the catalogue in
// two columns. Choosing a preset selects it; choosing the selected one clears the selection.
#include "editor/panels/PanelSection.h"
#include <QList>

class QToolButton;

namespace quarlo {

class ScreenshotEditorViewModel;
class SocialPresetButton;

class SocialPresetChooser : public PanelSection {
    Q_OBJECT
public:
    explicit SocialPresetChooser(ScreenshotEditorViewModel *model, QWidget *parent = nullptr);

    bool isExpanded() const;
    void setExpanded(bool expanded);

private:
    void refresh();

    ScreenshotEditorViewModel *m_model;
    QToolButton *m_header = nullptr;
    QWidget *m_grid = nullptr;
    QList<SocialPresetButton *> m_buttons;
};

} // namespace quarlo
