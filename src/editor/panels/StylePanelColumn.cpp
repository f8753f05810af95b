#include "editor/panels/StylePanelColumn.h"

#include "editor/ScreenshotEditorViewModel.h"
#include "editor/panels/AppearanceTab.h"
#include "editor/panels/BackgroundTab.h"
#include "editor/panels/ColorPanel.h"
#include "editor/panels/LayoutTab.h"
#include "editor/panels/PanelTabBar.h"
#include "editor/panels/StylesTab.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace quarlo {

class StylePanelColumn::Private {
public:
    ScreenshotEditorViewModel *model = nullptr;
    SavedStylesStore *savedStyles = nullptr;
    ColorPanel *colorPanel = nullptr;
    PanelTabBar *tabBar = nullptr;
    QScrollArea *form = nullptr;
    int selectedTab = 1;
};

StylePanelColumn::StylePanelColumn(ScreenshotEditorViewModel *model, SavedStylesStore &savedStyles,
                                   QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<Private>()) {
    setObjectName(QStringLiteral("stylePanelColumn"));
    d->model = model;
    d->savedStyles = &savedStyles;
    // The colour dialog and its registration belong to the column, so they outlive tab switches.
    d->colorPanel = new ColorPanel(this);
    setFixedWidth(columnWidth);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 0);
    column->setSpacing(8);
    d->tabBar = new PanelTabBar(this);
    connect(d->tabBar, &PanelTabBar::tabClicked, this, &StylePanelColumn::setSelectedTab);
    column->addWidget(d->tabBar);

    d->form = new QScrollArea(this);
    d->form->setObjectName(QStringLiteral("form"));
    d->form->setWidgetResizable(true);
    d->form->setFrameShape(QFrame::NoFrame);
    d->form->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    d->form->setAutoFillBackground(false);
    d->form->viewport()->setAutoFillBackground(false);
    column->addWidget(d->form, 1);

    d->tabBar->setCurrentIndex(d->selectedTab);
    rebuildForm();
}

StylePanelColumn::~StylePanelColumn() = default;

int StylePanelColumn::selectedTab() const {
    return d->selectedTab;
}

void StylePanelColumn::setSelectedTab(int index) {
    if (index == d->selectedTab || index < 0 || index > 3)
        return;
    d->selectedTab = index;
    d->tabBar->setCurrentIndex(index);
    rebuildForm();
    Q_EMIT selectedTabChanged(index);
}

QWidget *StylePanelColumn::currentTab() const {
    return d->form->widget();
}

ColorPanel *StylePanelColumn::colorPanel() const {
    return d->colorPanel;
}

void StylePanelColumn::rebuildForm() {
    QWidget *tab = nullptr;
    switch (d->selectedTab) {
    case 0:
        tab = new AppearanceTab(d->model, d->colorPanel);
        break;
    case 1:
        tab = new BackgroundTab(d->model, d->colorPanel);
        break;
    case 2:
        tab = new LayoutTab(d->model);
        break;
    default:
        tab = new StylesTab(d->model, *d->savedStyles);
        break;
    }
    tab->setAutoFillBackground(false);
    tab->setContentsMargins(0, 0, 0, 8);
    if (QWidget *old = d->form->takeWidget()) {
        old->hide();
        old->deleteLater();
    }
    d->form->setWidget(tab);
    d->form->verticalScrollBar()->setValue(0);
}

} // namespace quarlo
