#include "editor/panels/ExportSizeSection.h"

#include "core/Localization.h"
#include "editor/panels/ConfigEdit.h"
#include "editor/panels/FormatKey.h"
#include "editor/panels/PanelStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

ExportSizeSection::ExportSizeSection(ScreenshotEditorViewModel *model, QWidget *parent)
    : PanelSection("export.size", parent)
    , m_model(model) {
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_title = new QLabel(row);
    m_title->setObjectName(QStringLiteral("exportSize.title"));
    m_title->setFont(panelFont(12, QFont::Medium));
    m_dimensions = new QLabel(row);
    m_dimensions->setObjectName(QStringLiteral("exportSize.dimensions"));
    m_dimensions->setFont(panelFont(10));
    setLabelTone(m_dimensions, TextTone::secondary);
    texts->addWidget(m_title);
    texts->addWidget(m_dimensions);
    layout->addLayout(texts);
    layout->addStretch(1);
    auto *clear = new QToolButton(row);
    clear->setObjectName(QStringLiteral("selectedSocialPreset.clear.button"));
    clear->setAutoRaise(true);
    setSymbol(clear, "xmark.circle.fill", 14, toneColor(TextTone::tertiary));
    connect(clear, &QToolButton::clicked, this, [this] {
        editConfig(m_model, [](ScreenshotStyleConfig &config) { config.selectedSocialPreset.reset(); });
    });
    layout->addWidget(clear);
    addRow(row);

    connect(model, &ScreenshotEditorViewModel::configChanged, this, &ExportSizeSection::refresh);
    refresh();
}

void ExportSizeSection::refresh() {
    const std::optional<SocialMediaPreset> &preset = m_model->config().selectedSocialPreset;
    if (!preset)
        return;
    m_title->setText(fillFormatKey(localized("%@ — %@"), {preset->platform, preset->name}));
    m_dimensions->setText(fillFormatKey(localized("%lld × %lld"),
                                        {QString::number(preset->width), QString::number(preset->height)}));
}
