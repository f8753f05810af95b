#include "preferences/HotKeySectionView.h"

#include "preferences/FormRows.h"
#include "preferences/HotKeyView.h"
#include "preferences/SettingsEditor.h"
#include "shortcuts/ShortcutRecorder.h"

#include <QFontDatabase>
#include <QHideEvent>
#include <QLabel>
#include <QVBoxLayout>

HotKeySectionView::HotKeySectionView(SettingsEditor &editor, QWidget *parent)
    : HotKeySectionView({&Settings::hotkey,
                         //% "Area capture shortcut"
                         QT_TRID_NOOP("Global Shortcut"),
                         //% "Click the box above, then type the key combination you want"
                         QT_TRID_NOOP("Click the area above then type the desired key combination")},
                        editor, parent) {}

HotKeySectionView::HotKeySectionView(const Variant &variant, SettingsEditor &editor, QWidget *parent)
    : QGroupBox(qtTrId(variant.titleKey), parent)
    , m_editor(editor)
    , m_field(variant.field) {
    setObjectName(QString::fromUtf8(variant.titleKey));
    m_recorder = new ShortcutRecorder(variant.field, this);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    m_hotKeyView = new HotKeyView;
    layout->addWidget(m_hotKeyView);
    //% "Modifier-only shortcut"
    m_modifierOnly = FormRows::secondaryLabel(qtTrId("Modifier-only shortcut"));
    m_modifierOnly->setFont(QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont));
    FormRows::makeSecondary(m_modifierOnly);
    m_modifierOnly->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_modifierOnly);
    QLabel *explanation = FormRows::secondaryLabel(qtTrId(variant.explanationKey), 11);
    explanation->setAlignment(Qt::AlignCenter);
    layout->addWidget(explanation);

    connect(m_hotKeyView, &HotKeyView::clicked, m_recorder, &ShortcutRecorder::start);
    connect(m_recorder, &ShortcutRecorder::configurationRecorded, this,
            [this](const HotkeyConfiguration &configuration) { m_editor.set(m_field, configuration); });
    connect(m_recorder, &ShortcutRecorder::recordingChanged, this, &HotKeySectionView::updateDisplay);
    connect(m_recorder, &ShortcutRecorder::currentModifiersChanged, this, &HotKeySectionView::updateDisplay);
    connect(&m_editor, &SettingsEditor::changed, this, &HotKeySectionView::updateDisplay);
    updateDisplay();
}

HotKeySectionView::~HotKeySectionView() = default;

void HotKeySectionView::hideEvent(QHideEvent *event) {
    QGroupBox::hideEvent(event);
    // The window closed (or the form was replaced): a recording must not go on unseen.
    if (!event->spontaneous())
        m_recorder->cancel();
}

void HotKeySectionView::updateDisplay() {
    const HotkeyConfiguration configuration = m_editor.settings().*m_field;
    const bool recording = m_recorder->isRecording();
    m_hotKeyView->setConfiguration(recording ? HotkeyConfiguration{0, m_recorder->currentModifiers()}
                                             : configuration);
    m_hotKeyView->setActive(recording);
    m_modifierOnly->setVisible(!recording && configuration.keyCode == 0 && configuration.modifiers != 0);
}
