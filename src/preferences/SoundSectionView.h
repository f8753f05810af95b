#pragma once
// The "sound" section: the sound-effects switch and, only while it is on, the sound picker with
// its test button, the volume slider with its percentage, and the footer. Every control writes
// the settings record at once, the slider on every step of a drag.
#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;
class QToolButton;

namespace quarlo {

class SettingsEditor;
class SoundManager;

class SoundSectionView : public QGroupBox {
    Q_OBJECT
public:
    // The slider covers 0...1 in this many steps, fine enough to feel continuous.
    static constexpr int sliderSteps = 1000;

    // The test button plays through `sounds` (the application's).
    SoundSectionView(SettingsEditor &editor, SoundManager &sounds, QWidget *parent = nullptr);

    // The volume as a whole percentage truncated toward zero, e.g. 0.999 -> "99%".
    static QString percentText(double volume);

    QCheckBox *enabledSwitch() const { return m_enabled; }
    QComboBox *soundPicker() const { return m_picker; }
    QToolButton *testButton() const { return m_test; }
    QSlider *volumeSlider() const { return m_slider; }
    QLabel *percentLabel() const { return m_percent; }
    QLabel *footer() const { return m_footer; }

private:
    void updateVisibility();

    SettingsEditor &m_editor;
    SoundManager &m_sounds;
    QCheckBox *m_enabled = nullptr;
    QWidget *m_details = nullptr;
    QComboBox *m_picker = nullptr;
    QToolButton *m_test = nullptr;
    QSlider *m_slider = nullptr;
    QLabel *m_percent = nullptr;
    QLabel *m_footer = nullptr;
};

} // namespace quarlo
