#include "editor/panels/LayoutTab.h"

#include "editor/ScreenshotEditorViewModel.h"
#include "editor/panels/ExportSizeSection.h"
#include "editor/panels/LayoutSection.h"
#include "editor/panels/SocialPresetChooser.h"

#include <QVBoxLayout>

namespace quarlo {

LayoutTab::LayoutTab(ScreenshotEditorViewModel *model, QWidget *parent)
    : QWidget(parent)
    , m_model(model) {
    setObjectName(QStringLiteral("tab.layout"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addWidget(new LayoutSection(model, this));
    m_exportSize = new ExportSizeSection(model, this);
    column->addWidget(m_exportSize);
    column->addWidget(new SocialPresetChooser(model, this));
    column->addStretch(1);
    connect(model, &ScreenshotEditorViewModel::configChanged, this, &LayoutTab::refresh);
    refresh();
}

void LayoutTab::refresh() {
    m_exportSize->setVisible(m_model->config().selectedSocialPreset.has_value());
}

} // namespace quarlo
