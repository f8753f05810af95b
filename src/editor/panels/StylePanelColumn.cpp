#include "editor/panels/StylePanelColumn.h"

#include "editor/ScreenshotEditorViewModel.h"

class StylePanelColumn::Private {
public:
    ScreenshotEditorViewModel *model = nullptr;
    int selectedTab = 1;
};

StylePanelColumn::StylePanelColumn(ScreenshotEditorViewModel *model, QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<Private>()) {
    d->model = model;
    setFixedWidth(columnWidth);
}

StylePanelColumn::~StylePanelColumn() = default;

int StylePanelColumn::selectedTab() const {
    return d->selectedTab;
}

void StylePanelColumn::setSelectedTab(int index) {
    if (index == d->selectedTab || index < 0 || index > 2)
        return;
    d->selectedTab = index;
    Q_EMIT selectedTabChanged(index);
}
