#include "editor/panels/BackgroundSection.h"

#include "editor/panels/ColorPresetRow.h"
#include "editor/panels/ConfigEdit.h"
#include "editor/panels/GradientEditor.h"
#include "editor/panels/ImportProgress.h"
#include "editor/panels/PanelStyle.h"
#include "editor/panels/SegmentedChoice.h"
#include "editor/panels/WallpaperList.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarlo {

namespace {
const char *typeSymbol(BackgroundType type) {
    switch (type) {
    case BackgroundType::transparent:
        return "checkerboard.rectangle";
    case BackgroundType::color:
        return "circle.fill";
    case BackgroundType::gradient:
        return "circle.lefthalf.striped.horizontal";
    case BackgroundType::image:
        return "photo";
    }
    return "";
}
// The segment titles; the type's raw value is the key.
const char *typeTitleId(BackgroundType type) {
    switch (type) {
    case BackgroundType::transparent:
        //% "Transparent"
        return QT_TRID_NOOP("transparent");
    case BackgroundType::color:
        //% "Color"
        return QT_TRID_NOOP("color");
    case BackgroundType::gradient:
        //% "Gradient"
        return QT_TRID_NOOP("gradient");
    case BackgroundType::image:
        //% "Image"
        return QT_TRID_NOOP("image");
    }
    return "";
}
} // namespace

BackgroundSection::BackgroundSection(ScreenshotEditorViewModel *model, ColorPanel *colorPanel,
                                     QWidget *parent)
    //% "Background"
    : PanelSection(QT_TRID_NOOP("background"), parent)
    , m_model(model)
    , m_colorPanel(colorPanel) {
    QList<SegmentedOption> options;
    for (BackgroundType type : allCases<BackgroundType>())
        options.append({QStringLiteral("backgroundType.") + rawValue(type), qtTrId(typeTitleId(type)),
                        typeSymbol(type)});
    SegmentedLook look;
    look.backdropRadius = 10;
    look.highlightRadius = 7;
    look.innerPadding = 3;
    look.spacing = 2;
    look.verticalPadding = 10;
    look.fontSize = 13;
    m_types = new SegmentedChoice(options, look, this);
    m_types->setObjectName(QStringLiteral("backgroundType.choice"));
    connect(m_types, &SegmentedChoice::chosen, this, [this](int index) {
        const BackgroundType type = allCases<BackgroundType>().at(index);
        editConfig(m_model, [type](ScreenshotStyleConfig &config) { config.backgroundType = type; });
    });
    addRow(m_types);

    m_contentType = model->config().backgroundType;
    m_content = makeContent(m_contentType);
    addRow(m_content);

    connect(model, &ScreenshotEditorViewModel::configChanged, this, &BackgroundSection::refresh);
    refresh();
}

void BackgroundSection::refresh() {
    const BackgroundType type = m_model->config().backgroundType;
    m_types->setCurrentIndex(int(type));
    if (type == m_contentType)
        return;
    m_contentType = type;
    QWidget *next = makeContent(type);
    // The layout hands the old item back to us.
    delete content()->replaceWidget(m_content, next);
    // Deferred: the old content may be the sender of the change being handled.
    m_content->hide();
    m_content->deleteLater();
    m_content = next;
}

QWidget *BackgroundSection::makeContent(BackgroundType type) {
    switch (type) {
    case BackgroundType::transparent: {
        auto *note = new QWidget(this);
        note->setObjectName(QStringLiteral("transparent.note"));
        auto *row = new QHBoxLayout(note);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(6);
        auto *icon = new QPushButton(note);
        icon->setFlat(true);
        icon->setEnabled(false);
        setSymbol(icon, "checkerboard.rectangle", 13, toneColor(TextTone::secondary));
        //% "Transparent"
        auto *text = new QLabel(qtTrId("transparent"), note);
        setLabelTone(text, TextTone::secondary);
        row->addWidget(icon);
        row->addWidget(text);
        row->addStretch(1);
        return note;
    }
    case BackgroundType::color:
        return new ColorPresetRow(m_model, m_colorPanel, this);
    case BackgroundType::gradient:
        return new GradientEditor(m_model, m_colorPanel, this);
    case BackgroundType::image: {
        auto *column = new QWidget(this);
        column->setObjectName(QStringLiteral("imageSources"));
        auto *layout = new QVBoxLayout(column);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(10);
        //% "Import Image"
        auto *import = new QPushButton(qtTrId("import.image"), column);
        import->setObjectName(QStringLiteral("importImage.button"));
        import->setIcon(panelIcon("plus.circle.fill"));
        connect(import, &QPushButton::clicked, m_model, &ScreenshotEditorViewModel::selectBackgroundImage);
        showImportProgress(import, m_model);
        layout->addWidget(import);
        layout->addWidget(new WallpaperList(m_model, column));
        return column;
    }
    }
    return new QWidget(this);
}

} // namespace quarlo
