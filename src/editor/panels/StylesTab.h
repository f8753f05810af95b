#pragma once
// Tab 3 ("Styles"): the saved styles section.
#include <QWidget>

namespace quarlo {

class ScreenshotEditorViewModel;
class SavedStylesSection;
class SavedStylesStore;

class StylesTab : public QWidget {
    Q_OBJECT
public:
    StylesTab(ScreenshotEditorViewModel *model, SavedStylesStore &store, QWidget *parent = nullptr);
    SavedStylesSection *section() const { return m_section; }

private:
    SavedStylesSection *m_section;
};

} // namespace quarlo
