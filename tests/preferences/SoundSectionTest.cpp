// The sound section: what shows while sound is on or off, the picker, and a dragged slider.
#include "PreferencesFixture.h"
#include "preferences/SettingsEditor.h"
#include "preferences/SoundSectionView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolButton>

using namespace quarlo;

namespace {

TEST(SoundSectionPercent, TruncatesTowardZero) {
    const std::pair<double, const char *> cases[] = {{0.0, "0%"},   {0.5, "50%"},  {0.999, "99%"},
                                                     {1.0, "100%"}, {0.001, "0%"}, {-0.004, "0%"}};
    for (const auto &[volume, text] : cases)
        EXPECT_EQ(SoundSectionView::percentText(volume),
                  QLocale().toString(QString::fromLatin1(text).chopped(1).toInt()) + u'%')
            << volume;
    EXPECT_EQ(SoundSectionView::percentText(1e300), QLocale().toString(INT_MAX) + u'%');
}

class SoundSectionTest : public PreferencesTest {
protected:
    SettingsEditor editor{store};
};

TEST_F(SoundSectionTest, PickerListsTheEightSoundsUntranslated) {
    SoundSectionView section(editor, sounds);
    QStringList names;
    for (int i = 0; i < section.soundPicker()->count(); ++i)
        names << section.soundPicker()->itemText(i);
    EXPECT_EQ(names, QStringList({"Hero", "Submarine", "Blow", "Frog", "Funk", "Sosumi", "Basso", "Pop"}));
    EXPECT_EQ(section.soundPicker()->currentText(), u"Frog");
    EXPECT_EQ(section.soundPicker()->width(), 120);
    EXPECT_FALSE(section.testButton()->toolTip().isEmpty());

    section.soundPicker()->setCurrentIndex(7);
    EXPECT_EQ(store.settings().captureSound, CaptureSound::pop);
    EXPECT_EQ(count("settingsChanged"), 1);
    section.testButton()->click(); // plays through the fixture's player; quiet without a sound server
}

TEST_F(SoundSectionTest, SwitchingOffHidesPickerVolumeAndFooter) {
    SoundSectionView section(editor, sounds);
    section.show();
    EXPECT_TRUE(section.soundPicker()->isVisible());
    EXPECT_TRUE(section.footer()->isVisible());
    section.enabledSwitch()->click();
    EXPECT_FALSE(store.settings().soundEffectsEnabled);
    EXPECT_FALSE(section.soundPicker()->isVisible());
    EXPECT_FALSE(section.volumeSlider()->isVisible());
    EXPECT_FALSE(section.percentLabel()->isVisible());
    EXPECT_FALSE(section.footer()->isVisible());
    section.enabledSwitch()->click();
    EXPECT_TRUE(section.volumeSlider()->isVisible());
}

TEST_F(SoundSectionTest, DraggingTheSliderStoresEveryStepAndTheFinalValue) {
    SoundSectionView section(editor, sounds);
    section.resize(400, section.sizeHint().height());
    section.show();
    QSlider *slider = section.volumeSlider();
    EXPECT_EQ(slider->value(), 500);
    EXPECT_EQ(section.percentLabel()->text(), SoundSectionView::percentText(0.5));

    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    const QRect handle =
        slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
    QPoint at = handle.center();
    sendMouse(slider, QEvent::MouseButtonPress, at, Qt::LeftButton);
    for (int step = 0; step < 5; ++step) {
        at.rx() -= 15;
        sendMouse(slider, QEvent::MouseMove, at, Qt::LeftButton);
    }
    sendMouse(slider, QEvent::MouseButtonRelease, at, Qt::NoButton);

    ASSERT_LT(slider->value(), 500) << "the drag moved the slider";
    EXPECT_GE(count("settingsChanged"), 2) << "saved on every step of the drag";
    EXPECT_EQ(count("dockIconChanged"), 0) << "the volume is not the dock icon";
    const double final = double(slider->value()) / SoundSectionView::sliderSteps;
    EXPECT_EQ(store.settings().soundEffectsVolume, final);
    EXPECT_EQ(section.percentLabel()->text(), SoundSectionView::percentText(final));

    slider->setValue(0);
    EXPECT_EQ(section.percentLabel()->text(), SoundSectionView::percentText(0));
    slider->setValue(SoundSectionView::sliderSteps);
    EXPECT_EQ(store.settings().soundEffectsVolume, 1.0);
    EXPECT_EQ(section.percentLabel()->text(), SoundSectionView::percentText(1));
}

} // namespace
