#include "preferences/HotKeySectionView.h"

#include "preferences/FormRows.h"
#include "preferences/HotKeyView.h"
#include "preferences/SettingsEditor.h"
#include "shortcuts/HotkeyAvailability.h"
#include "shortcuts/HotkeyRecorder.h"
#include "shortcuts/HotkeyRules.h"

#include <QFontDatabase>
#include <QHideEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace quarlo {

HotKeySectionView::HotKeySectionView(SettingsEditor &editor, const HotkeyAvailability &availability,
                                     HotkeyManager &hotkeys, QWidget *parent)
    : HotKeySectionView({&Settings::hotkey,
                         //% "Area capture shortcut"
                         QT_TRID_NOOP("Global Shortcut"),
                         //% "Click the box above, then type the key combination you want"
                         QT_TRID_NOOP("Click the area above then type the desired key combination")},
                        editor, availability, hotkeys, parent) {}

HotKeySectionView::HotKeySectionView(const Variant &variant, SettingsEditor &editor,
                                     const HotkeyAvailability &availability, HotkeyManager &hotkeys,
                                     QWidget *parent)
    : QGroupBox(qtTrId(variant.titleKey), parent)
    , m_editor(editor)
    , m_availability(availability)
    , m_field(variant.field) {
    setObjectName(QString::fromUtf8(variant.titleKey));
    m_recorder = new HotkeyRecorder(editor.store(), variant.field, hotkeys, this);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    m_hotKeyView = new HotKeyView;
    layout->addWidget(m_hotKeyView);
    // Why the last key was refused, or that another program holds the shortcut; hidden otherwise.
    m_status = new QLabel;
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setFont(QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont));
    m_status->setAlignment(Qt::AlignCenter);
    m_status->setWordWrap(true);
    layout->addWidget(m_status);
    // The platform's small font: a caption, smaller than the section title above it.
    m_explanation = FormRows::secondaryLabel(qtTrId(variant.explanationKey));
    m_explanation->setFont(QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont));
    FormRows::makeSecondary(m_explanation);
    m_explanation->setAlignment(Qt::AlignCenter);
    m_explanation->setWordWrap(true);
    layout->addWidget(m_explanation);

    connect(m_hotKeyView, &HotKeyView::clicked, m_recorder, &HotkeyRecorder::start);
    connect(m_recorder, &HotkeyRecorder::configurationRecorded, this,
            [this](const HotkeyConfiguration &configuration) { m_editor.set(m_field, configuration); });
    connect(m_recorder, &HotkeyRecorder::refused, this,
            [this](const HotkeyConfiguration &, HotkeyRefusal why) {
                m_refusal = why;
                updateDisplay();
            });
    connect(m_recorder, &HotkeyRecorder::recordingChanged, this, [this](bool recording) {
        if (recording)
            m_refusal.reset();
        updateDisplay();
    });
    connect(&m_availability, &HotkeyAvailability::changed, this, &HotKeySectionView::updateDisplay);
    connect(m_recorder, &HotkeyRecorder::currentModifiersChanged, this, &HotKeySectionView::updateDisplay);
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

QString HotKeySectionView::statusText() const {
    return m_status->isVisibleTo(this) ? m_status->text() : QString();
}

void HotKeySectionView::updateDisplay() {
    const HotkeyConfiguration configuration = m_editor.settings().*m_field;
    const bool recording = m_recorder->isRecording();
    m_hotKeyView->setConfiguration(recording ? HotkeyConfiguration{0, m_recorder->currentModifiers()}
                                             : configuration);
    m_hotKeyView->setActive(recording);

    QString status;
    bool warning = false;
    if (recording && m_refusal) {
        status = refusalText(*m_refusal);
        warning = true;
    } else if (!recording && refusal(configuration)) {
        // A record stored before such keys were refused: it is left off (see HotkeyManager).
        status = refusalText(*refusal(configuration));
        warning = true;
    } else if (!recording && m_availability.isHeldElsewhere(configuration)) {
        //% "Taken by another program"
        status = qtTrId("shortcut.heldElsewhere");
        warning = true;
    }
    m_status->setText(status);
    m_status->setVisible(!status.isEmpty());
    if (warning) {
        QPalette palette = m_status->palette();
        palette.setColor(QPalette::WindowText, QColor(0xd0, 0x40, 0x30));
        m_status->setPalette(palette);
    }
}

} // namespace quarlo
