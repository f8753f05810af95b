#include "editor/panels/BackgroundTab.h"

#include "editor/ScreenshotEditorViewModel.h"
#include "editor/panels/BackgroundSection.h"
#include "editor/panels/EffectsSection.h"

#include <QVBoxLayout>

namespace quarlo {

BackgroundTab::BackgroundTab(ScreenshotEditorViewModel *model, ColorPanel *colorPanel, QWidget *parent)
    : QWidget(parent)
    , m_model(model) {
    setObjectName(QStringLiteral("tab.background"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addWidget(new BackgroundSection(model, colorPanel, this));
    m_effects = new EffectsSection(model, this);
    column->addWidget(m_effects);
    column->addStretch(1);
    connect(model, &ScreenshotEditorViewModel::configChanged, this, &BackgroundTab::refresh);
    refresh();
}

void BackgroundTab::refresh() {
    m_effects->setVisible(m_model->config().backgroundType != BackgroundType::transparent);
}

} // namespace quarlo
