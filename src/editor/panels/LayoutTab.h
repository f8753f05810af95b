#pragma once
// Tab 2 ("Layout"): section "layout", then "export.size" while a preset is selected, then the
// collapsible chooser of export sizes.
#include <QWidget>

namespace quarlo {

class ExportSizeSection;
class ScreenshotEditorViewModel;

class LayoutTab : public QWidget {
    Q_OBJECT
public:
    explicit LayoutTab(ScreenshotEditorViewModel *model, QWidget *parent = nullptr);

private:
    void refresh();

    ScreenshotEditorViewModel *m_model;
    ExportSizeSection *m_exportSize = nullptr;
};

} // namespace quarlo
