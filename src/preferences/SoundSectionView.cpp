#include "preferences/SoundSectionView.h"

#include "feedback/SoundManager.h"
#include "platform/SymbolIcon.h"
#include "preferences/FormRows.h"
#include "preferences/SettingsEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include <climits>
#include <cmath>

namespace quarlo {

QString SoundSectionView::percentText(double volume) {
    const double percent = std::trunc(volume * 100.0);
    // Only the slider's 0...1 ever gets stored; anything wild is pinned rather than overflowed.
    const int whole = std::isnan(percent) ? 0 : int(std::clamp(percent, double(INT_MIN), double(INT_MAX)));
    return QLocale().toString(whole) + QLatin1Char('%');
}

SoundSectionView::SoundSectionView(SettingsEditor &editor, SoundManager &sounds, QWidget *parent)
    //% "Sound"
    : QGroupBox(qtTrId("sound"), parent)
    , m_editor(editor)
    , m_sounds(sounds) {
    setObjectName(QStringLiteral("sound"));
    const Settings &settings = editor.settings();
    auto *layout = new QVBoxLayout(this);

    // Switch with its caption.
    //% "Sound effects"
    m_enabled = new QCheckBox(qtTrId("sound effects"));
    m_enabled->setChecked(settings.soundEffectsEnabled);
    auto *switchTitle = new QWidget;
    auto *switchLayout = new QVBoxLayout(switchTitle);
    switchLayout->setContentsMargins(0, 0, 0, 0);
    switchLayout->setSpacing(2);
    switchLayout->addWidget(m_enabled);
    //% "Play a sound when a capture is made"
    QLabel *caption = FormRows::secondaryLabel(qtTrId("activate sound effects when capturing"));
    caption->setFont(QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont));
    FormRows::makeSecondary(caption);
    switchLayout->addWidget(caption);
    layout->addWidget(FormRows::labeledRow(QStringLiteral("speaker.wave.2.fill"), switchTitle));

    m_details = new QWidget;
    auto *detailsLayout = new QVBoxLayout(m_details);
    detailsLayout->setContentsMargins(0, 0, 0, 0);

    // Picker and test button.
    auto *pickerRow = new QWidget;
    auto *pickerLayout = new QHBoxLayout(pickerRow);
    pickerLayout->setContentsMargins(0, 0, 0, 0);
    //% "Capture sound"
    pickerLayout->addWidget(new QLabel(qtTrId("capture sound")));
    pickerLayout->addStretch(1);
    m_picker = new QComboBox;
    m_picker->setFixedWidth(120);
    for (const CaptureSound sound : allCases<CaptureSound>())
        m_picker->addItem(rawValue(sound)); // the sound's own name, never translated
    m_picker->setCurrentText(rawValue(settings.captureSound));
    pickerLayout->addWidget(m_picker);
    m_test = new QToolButton;
    m_test->setAutoRaise(true);
    m_test->setIcon(symbolIcon(QStringLiteral("play.circle.fill")));
    m_test->setIconSize(QSize(16, 16));
    //% "Play the sound"
    m_test->setToolTip(qtTrId("test the sound"));
    m_test->setAccessibleName(m_test->toolTip());
    pickerLayout->addWidget(m_test);
    detailsLayout->addWidget(FormRows::labeledRow(QStringLiteral("music.note"), pickerRow));

    // Volume.
    auto *volume = new QWidget;
    auto *volumeLayout = new QVBoxLayout(volume);
    volumeLayout->setContentsMargins(0, 0, 0, 0);
    volumeLayout->setSpacing(8);
    auto *volumeRow = new QHBoxLayout;
    volumeRow->addWidget(FormRows::symbolLabel(QStringLiteral("speaker.wave.1.fill"), 12, true));
    //% "Volume"
    volumeRow->addWidget(new QLabel(qtTrId("volume")));
    volumeRow->addStretch(1);
    m_percent = FormRows::secondaryLabel(percentText(settings.soundEffectsVolume));
    m_percent->setWordWrap(false);
    m_percent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Digits of equal width keep the label from jittering while the slider moves.
    QFont digits = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    digits.setPointSizeF(m_percent->font().pointSizeF());
    m_percent->setFont(digits);
    m_percent->setMinimumWidth(QFontMetrics(digits).horizontalAdvance(QStringLiteral("100%")));
    volumeRow->addWidget(m_percent);
    volumeLayout->addLayout(volumeRow);
    m_slider = new QSlider(Qt::Horizontal);
    m_slider->setRange(0, sliderSteps);
    m_slider->setValue(int(std::lround(std::clamp(settings.soundEffectsVolume, 0.0, 1.0) * sliderSteps)));
    volumeLayout->addWidget(m_slider);
    detailsLayout->addWidget(volume);
    layout->addWidget(m_details);

    m_footer =
        //% "Choose the sound played each time a capture is made."
        FormRows::secondaryLabel(qtTrId("choose a sound that will be played each time a capture is made"));
    QFont footnote = m_footer->font();
    footnote.setPointSizeF(footnote.pointSizeF() * 0.9);
    m_footer->setFont(footnote);
    layout->addWidget(m_footer);

    connect(m_enabled, &QCheckBox::toggled, this, [this](bool on) {
        m_editor.set(&Settings::soundEffectsEnabled, on);
        updateVisibility();
    });
    connect(m_picker, &QComboBox::currentTextChanged, this, [this](const QString &name) {
        if (const std::optional<CaptureSound> sound = fromRawValue<CaptureSound>(name))
            m_editor.set(&Settings::captureSound, *sound);
    });
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) {
        m_editor.set(&Settings::soundEffectsVolume, double(value) / sliderSteps);
        m_percent->setText(percentText(m_editor.settings().soundEffectsVolume));
    });
    connect(m_test, &QToolButton::clicked, this, [this] {
        const Settings &current = m_editor.settings();
        m_sounds.playSound(current.captureSound, float(current.soundEffectsVolume));
    });
    // A save that failed puts the stored values back in the editor; the controls follow.
    connect(&m_editor, &SettingsEditor::changed, this, [this] {
        const Settings &current = m_editor.settings();
        const QSignalBlocker blockEnabled(m_enabled), blockPicker(m_picker), blockSlider(m_slider);
        m_enabled->setChecked(current.soundEffectsEnabled);
        m_picker->setCurrentText(rawValue(current.captureSound));
        m_slider->setValue(int(std::lround(current.soundEffectsVolume * sliderSteps)));
        m_percent->setText(percentText(current.soundEffectsVolume));
        updateVisibility();
    });
    updateVisibility();
}

void SoundSectionView::updateVisibility() {
    const bool on = m_editor.settings().soundEffectsEnabled;
    m_details->setVisible(on);
    m_footer->setVisible(on);
}

} // namespace quarlo
