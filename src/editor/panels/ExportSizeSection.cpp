#include "editor/panels/ExportSizeSection.h"

#include "editor/panels/ConfigEdit.h"
#include "editor/panels/PanelStyle.h"
#include "editor/panels/SocialPresetNames.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QToolButton>
#include <QVBoxLayout>

namespace quarlo {

ExportSizeSection::ExportSizeSection(ScreenshotEditorViewModel *model, QWidget *parent)
    //% "Export Size"
    : PanelSection(QT_TRID_NOOP("export.size"), parent)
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
    //% "%1 — %2"
    m_title->setText(
        qtTrId("%@ — %@").arg(shownPresetPlatform(preset->platform), shownPresetName(preset->name)));
    // Pixel sizes read as one figure each ("1080", not "1.080").
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    //% "%1 × %2"
    m_dimensions->setText(
        qtTrId("%lld × %lld").arg(locale.toString(preset->width), locale.toString(preset->height)));
}

} // namespace quarlo
