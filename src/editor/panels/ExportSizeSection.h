#pragma once
// Section "export.size": the selected export-size preset ("platform — name", "width × height")
// with a button that clears it; the tab shows the section only while a preset is selected.
#include "editor/panels/PanelSection.h"

class QLabel;

namespace quarlo {

class ScreenshotEditorViewModel;

class ExportSizeSection : public PanelSection {
    Q_OBJECT
public:
    explicit ExportSizeSection(ScreenshotEditorViewModel *model, QWidget *parent = nullptr);

private:
    void refresh();

    ScreenshotEditorViewModel *m_model;
    QLabel *m_title = nullptr;
    QLabel *m_dimensions = nullptr;
};

} // namespace quarlo
