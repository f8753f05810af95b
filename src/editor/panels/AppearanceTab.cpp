#include "editor/panels/AppearanceTab.h"

#include "editor/panels/CornersSection.h"
#include "editor/panels/MockupSection.h"
#include "editor/panels/TransformSection.h"

#include <QVBoxLayout>

namespace quarlo {

AppearanceTab::AppearanceTab(ScreenshotEditorViewModel *model, ColorPanel *colorPanel, QWidget *parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("tab.appearance"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addWidget(new MockupSection(model, colorPanel, this));
    column->addWidget(new CornersSection(model, this));
    column->addWidget(new TransformSection(model, this));
    column->addStretch(1);
}

} // namespace quarlo
