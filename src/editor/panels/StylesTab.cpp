#include "editor/panels/StylesTab.h"

#include "editor/panels/SavedStylesSection.h"

#include <QVBoxLayout>

namespace quarlo {

StylesTab::StylesTab(ScreenshotEditorViewModel *model, SavedStylesStore &store, QWidget *parent)
    : QWidget(parent)
    , m_section(new SavedStylesSection(model, store, this)) {
    setObjectName(QStringLiteral("tab.styles"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addWidget(m_section);
    column->addStretch(1);
}

} // namespace quarlo
