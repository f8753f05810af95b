// Randomize: exact ranges asked of the generator, five successive records, untouched fields.
#include "editor/panels/GradientRandomizer.h"
#include "style/PresetCatalogues.h"

#include <cmath>
#include <deque>
#include <gtest/gtest.h>
#include <utility>

using namespace quarlo;

namespace {

// Answers from a script and records what was asked.
struct ScriptedSource {
    std::deque<double> reals;
    std::deque<int> ints;
    std::vector<std::pair<double, double>> realRanges;
    std::vector<std::pair<int, int>> intRanges;

    GradientRandomSource source() {
        GradientRandomSource random;
        random.uniformReal = [this](double low, double high) {
            realRanges.emplace_back(low, high);
            const double value = reals.front();
            reals.pop_front();
            return value;
        };
        random.uniformInt = [this](int low, int high) {
            intRanges.emplace_back(low, high);
            const int value = ints.front();
            ints.pop_front();
            return value;
        };
        return random;
    }
};

ScreenshotStyleConfig startRecord() {
    ScreenshotStyleConfig config;
    config.gradientConfig.style = GradientStyle::radial;
    config.gradientConfig.useThreeColors = false;
    config.gradientConfig.blurAmount = 20;
    config.gradientConfig.noiseAmount = 7;
    config.gradientConfig.saturation = 150;
    config.gradientConfig.brightness = 90;
    config.padding = 33;
    return config;
}

TEST(GradientRandomizer, AsksForTheExactRangesInOrder) {
    ScriptedSource script{{0.5, 0.6, 0.7, 0.08, 0.5, 0.6, 0.25, 0.5, 0.65}, {3}, {}, {}};
    randomizedGradientSteps(startRecord(), script.source());
    const std::vector<std::pair<double, double>> expected = {{0, 1},      {0.6, 1.0},  {0.7, 0.95},
                                                             {0.08, 0.2}, {0.5, 0.9},  {0.6, 0.9},
                                                             {0.25, 0.5}, {0.5, 0.95}, {0.65, 0.95}};
    EXPECT_EQ(script.realRanges, expected);
    EXPECT_EQ(script.intRanges, (std::vector<std::pair<int, int>>{{0, 7}}));
}

TEST(GradientRandomizer, FiveSuccessiveRecordsEachOneChangeFurther) {
    const ScreenshotStyleConfig start = startRecord();
    ASSERT_TRUE(start.selectedGradientPreset.has_value());
    // hue1 = 0.95 with offsets 0.2 and 0.5: the hues wrap to 0.15 and 0.45.
    ScriptedSource script{{0.95, 0.8, 0.9, 0.2, 0.7, 0.75, 0.5, 0.6, 0.8}, {7}, {}, {}};
    const auto steps = randomizedGradientSteps(start, script.source());

    const RgbaColor color1 = colorFromHsb(0.95, 0.8, 0.9);
    const RgbaColor color2 = colorFromHsb(0.95 + 0.2 - 1, 0.7, 0.75);
    const RgbaColor color3 = colorFromHsb(0.95 + 0.5 - 1, 0.6, 0.8);

    ScreenshotStyleConfig expected = start;
    expected.gradientConfig.color1 = color1;
    EXPECT_EQ(steps[0], expected);
    expected.gradientConfig.color2 = color2;
    EXPECT_EQ(steps[1], expected);
    expected.gradientConfig.color3 = color3;
    EXPECT_EQ(steps[2], expected);
    expected.gradientConfig.angle = 315;
    EXPECT_EQ(steps[3], expected);
    expected.selectedGradientPreset.reset();
    EXPECT_EQ(steps[4], expected);
    for (size_t i = 1; i < steps.size(); ++i)
        EXPECT_NE(steps[i], steps[i - 1]) << "step " << i;
}

TEST(GradientRandomizer, SystemSourceStaysInRange) {
    const GradientRandomSource random = GradientRandomSource::system();
    for (int i = 0; i < 2000; ++i) {
        const double real = random.uniformReal(0.25, 0.5);
        ASSERT_GE(real, 0.25);
        ASSERT_LE(real, 0.5);
        const int k = random.uniformInt(0, 7);
        ASSERT_GE(k, 0);
        ASSERT_LE(k, 7);
    }
    const ScreenshotStyleConfig start = startRecord();
    for (int i = 0; i < 200; ++i) {
        const auto steps = randomizedGradientSteps(start, random);
        const ScreenshotStyleConfig &last = steps[4];
        ASSERT_EQ(std::fmod(last.gradientConfig.angle, 45.0), 0.0);
        ASSERT_GE(last.gradientConfig.angle, 0);
        ASSERT_LE(last.gradientConfig.angle, 315);
        ASSERT_FALSE(last.selectedGradientPreset.has_value());
        for (const RgbaColor &c :
             {last.gradientConfig.color1, last.gradientConfig.color2, last.gradientConfig.color3}) {
            ASSERT_EQ(c.opacity, 1);
            for (double component : {c.red, c.green, c.blue}) {
                ASSERT_GE(component, 0);
                ASSERT_LE(component, 1);
            }
        }
        // Everything but the colours, the angle and the preset is kept.
        ScreenshotStyleConfig rest = last;
        rest.gradientConfig.color1 = start.gradientConfig.color1;
        rest.gradientConfig.color2 = start.gradientConfig.color2;
        rest.gradientConfig.color3 = start.gradientConfig.color3;
        rest.gradientConfig.angle = start.gradientConfig.angle;
        rest.selectedGradientPreset = start.selectedGradientPreset;
        ASSERT_EQ(rest, start);
    }
}

TEST(GradientRandomizer, HsbConversion) {
    struct Case {
        double h, s, b;
        RgbaColor expected;
    };
    for (const Case &c : {Case{0, 1, 1, {1, 0, 0, 1}}, Case{1.0 / 3, 1, 1, {0, 1, 0, 1}},
                          Case{2.0 / 3, 1, 1, {0, 0, 1, 1}}, Case{1, 1, 1, {1, 0, 0, 1}},
                          Case{0.5, 0, 0.5, {0.5, 0.5, 0.5, 1}}, Case{1.0 / 6, 1, 0.8, {0.8, 0.8, 0, 1}}}) {
        const RgbaColor color = colorFromHsb(c.h, c.s, c.b);
        EXPECT_NEAR(color.red, c.expected.red, 1e-12) << c.h;
        EXPECT_NEAR(color.green, c.expected.green, 1e-12) << c.h;
        EXPECT_NEAR(color.blue, c.expected.blue, 1e-12) << c.h;
        EXPECT_EQ(color.opacity, 1);
    }
}

} // namespace
