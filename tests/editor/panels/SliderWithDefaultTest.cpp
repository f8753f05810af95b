// The slider with default as a widget: label box, tick, steps, continuous values.
#include "editor/panels/SliderWithDefault.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSlider>
#include <gtest/gtest.h>
#include <set>

using namespace quarlo;

namespace {

TEST(SliderWithDefaultWidget, LabelBoxWidensWithUnitWithoutMovingTheTrack) {
    SliderWithDefault slider({0, 100}, 50, std::nullopt, true, QString(), 0);
    slider.show();
    slider.setValue(12);
    ASSERT_NE(slider.valueLabel(), nullptr);
    EXPECT_EQ(slider.valueLabel()->text(), QStringLiteral("12"));
    EXPECT_EQ(slider.valueLabel()->width(), 28);
    const QRect track = slider.trackGroup()->geometry();
    EXPECT_EQ(track.width(), SliderWithDefault::trackWidth);

    slider.setUnit(QStringLiteral("%"));
    slider.adjustSize();
    EXPECT_EQ(slider.valueLabel()->width(), 36);
    EXPECT_EQ(slider.valueLabel()->text(), QStringLiteral("12%"));
    EXPECT_EQ(slider.trackGroup()->geometry().topLeft(), track.topLeft());
    EXPECT_EQ(slider.trackGroup()->width(), SliderWithDefault::trackWidth);
}

TEST(SliderWithDefaultWidget, TracksLineUpWithAndWithoutAUnit) {
    // Rows align their controls at the right: the control is as wide either way.
    SliderWithDefault plain({0, 100}, 50, std::nullopt, true, QString(), 0);
    SliderWithDefault percent({0, 200}, 100, std::nullopt, true, QStringLiteral("%"), 0);
    EXPECT_EQ(plain.sizeHint().width(), percent.sizeHint().width());
    plain.adjustSize();
    percent.adjustSize();
    EXPECT_EQ(plain.trackGroup()->x(), percent.trackGroup()->x());
}

TEST(SliderWithDefaultWidget, WithoutValueOnlyTheTrack) {
    SliderWithDefault slider({0, 1}, 0.5, std::nullopt, false, QStringLiteral("x"), 2);
    EXPECT_EQ(slider.valueLabel(), nullptr);
    EXPECT_EQ(slider.findChildren<QLabel *>().size(), 0);
}

TEST(SliderWithDefaultWidget, TickAtTheEdgesForDefaultsAtTheBounds) {
    EXPECT_DOUBLE_EQ(SliderWithDefault({0, 10}, 0, 0.5, true, QString(), 1).tickCentreX(), 0.0);
    EXPECT_DOUBLE_EQ(SliderWithDefault({0, 10}, 10, 0.5, true, QString(), 1).tickCentreX(), 100.0);
    EXPECT_DOUBLE_EQ(
        SliderWithDefault({50, 150}, 100, std::nullopt, true, QStringLiteral("%"), 0).tickCentreX(), 50.0);
}

TEST(SliderWithDefaultWidget, StepsYieldOnlyMultiples) {
    SliderWithDefault slider({0, 100}, 50, 5.0, true, QString(), 0);
    std::set<double> seen;
    QObject::connect(&slider, &SliderWithDefault::valueChanged, [&](double value) { seen.insert(value); });
    for (int position = slider.slider()->minimum(); position <= slider.slider()->maximum(); ++position)
        slider.slider()->setValue(position);
    EXPECT_EQ(seen.size(), 20u); // 5 ... 100; 0 was the start
    for (double value : seen)
        EXPECT_EQ(std::fmod(value, 5.0), 0.0) << value;
    EXPECT_EQ(*seen.rbegin(), 100.0);
}

TEST(SliderWithDefaultWidget, ContinuousReachesBothEndsAndShowsWithoutEmitting) {
    SliderWithDefault slider({0.1, 3.0}, 1.0, std::nullopt, true, QString(), 2);
    std::vector<double> emitted;
    QObject::connect(&slider, &SliderWithDefault::valueChanged,
                     [&](double value) { emitted.push_back(value); });
    slider.setValue(1.25);
    EXPECT_TRUE(emitted.empty());
    EXPECT_EQ(slider.valueLabel()->text(), QStringLiteral("1.25"));
    slider.slider()->setValue(slider.slider()->maximum());
    slider.slider()->setValue(slider.slider()->minimum());
    ASSERT_EQ(emitted.size(), 2u);
    EXPECT_EQ(emitted[0], 3.0);
    EXPECT_EQ(emitted[1], 0.1);
    EXPECT_EQ(slider.valueLabel()->text(), QStringLiteral("0.10"));
    // A value beyond the range is shown as it is; the slider stops at its end.
    slider.setValue(7);
    EXPECT_EQ(slider.valueLabel()->text(), QStringLiteral("7.00"));
    EXPECT_EQ(slider.slider()->value(), slider.slider()->maximum());
}

TEST(SliderWithDefaultWidget, ArrowKeysStepOneShownUnitAndAClickJumpsThere) {
    struct Case {
        SliderRange range;
        std::optional<double> step;
        int decimals;
        double start;
        double afterRight; // one Right arrow press from start
    };
    const Case cases[] = {
        {{0, 80}, std::nullopt, 0, 20, 21},       // blur: one unit, not 0.1
        {{0.1, 3.0}, std::nullopt, 2, 1.0, 1.01}, // scale: one hundredth
        {{0, 10}, 0.5, 1, 3, 3.5},                // a step moves by the step
    };
    for (const Case &c : cases) {
        SliderWithDefault slider(c.range, c.start, c.step, true, QString(), c.decimals);
        slider.show();
        slider.setValue(c.start);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(slider.slider(), &press);
        EXPECT_NEAR(slider.value(), c.afterRight, 1e-9) << c.range.upper;
    }

    // A press on the track three quarters along puts the value there, not one page on.
    SliderWithDefault blur({0, 80}, 0, std::nullopt, true, QString(), 0);
    blur.show();
    blur.setValue(0);
    QSlider *track = blur.slider();
    const QPointF at(track->width() * 3 / 4, track->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, track->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(track, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, track->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(track, &release);
    EXPECT_NEAR(blur.value(), 60, 6);
}

} // namespace
