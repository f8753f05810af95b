#include "style/StyleEdits.h"
#include "style/PresetCatalogues.h"
#include "style/SavedStyles.h"
#include "style/StyleFields.h"

#include <QJsonObject>
#include <gtest/gtest.h>

using namespace quarlo;

namespace {

const RgbaColor clear{0, 0, 0, 0};
const RgbaColor red{1, 0, 0, 1};
const QUrl picture = QUrl::fromLocalFile(QStringLiteral("/pictures/wall.png"));

// A record whose effect values, tilts and selections are all away from the defaults, so an edit
// that drops or keeps one shows it.
ScreenshotStyleConfig busyStyle() {
    ScreenshotStyleConfig s;
    s.gradientConfig.blurAmount = 20;
    s.gradientConfig.noiseAmount = 35;
    s.gradientConfig.saturation = 150;
    s.gradientConfig.brightness = 60;
    s.rotationX = 12;
    s.rotationY = -30;
    s.borderRadius = 33;
    s.selectedMagicPreset = magicPresets()[1];
    s.backgroundImageURL = picture;
    s.customColor = red;
    return s;
}

struct EditCase {
    const char *name;
    ScreenshotStyleConfig before;
    std::function<ScreenshotStyleConfig(const ScreenshotStyleConfig &)> edit;
    std::function<void(ScreenshotStyleConfig &)> expectedChange; // applied to `before`
};

void expectEdits(const std::vector<EditCase> &cases) {
    for (const EditCase &c : cases) {
        SCOPED_TRACE(c.name);
        ScreenshotStyleConfig expected = c.before;
        c.expectedChange(expected);
        EXPECT_EQ(c.edit(c.before), expected);
    }
}

} // namespace

TEST(StyleEdits, GradientPresetTakesTheRecipeButKeepsTheEffects) {
    const SimpleGradientPreset &surge = gradientPresets().back();
    const SimpleGradientPreset &cinder = gradientPresets().front();
    ScreenshotStyleConfig randomized = busyStyle();
    randomized.selectedGradientPreset.reset();
    randomized.gradientConfig.style = GradientStyle::radial;
    randomized.gradientConfig.angle = 45;
    expectEdits({
        {"three colours, blur and saturation kept", busyStyle(),
         [&](auto &s) { return withGradientPreset(s, surge); },
         [&](auto &s) {
             s.gradientConfig.style = GradientStyle::linear;
             s.gradientConfig.color1 = surge.config.color1;
             s.gradientConfig.color2 = surge.config.color2;
             s.gradientConfig.color3 = surge.config.color3;
             s.gradientConfig.useThreeColors = true;
             s.gradientConfig.angle = 135;
             s.selectedGradientPreset = surge;
         }},
        {"after Randomize: geometry and angle come back", randomized,
         [&](auto &s) { return withGradientPreset(s, cinder); },
         [&](auto &s) {
             s.gradientConfig.style = GradientStyle::linear;
             s.gradientConfig.angle = 135;
             s.selectedGradientPreset = cinder;
         }},
    });
}

TEST(StyleEdits, ColorPresetAndCustomColor) {
    const MagicPreset &teal = magicPresets().back();
    ScreenshotStyleConfig presetChosen = busyStyle();
    presetChosen.customColor = clear;
    expectEdits({
        {"preset: picture dropped, custom colour cleared", busyStyle(),
         [&](auto &s) { return withMagicPreset(s, teal); },
         [&](auto &s) {
             s.selectedMagicPreset = teal;
             s.backgroundImageURL.reset();
             s.customColor = clear;
         }},
        {"custom colour: preset and picture dropped", presetChosen,
         [&](auto &s) { return withCustomColor(s, red); },
         [&](auto &s) {
             s.customColor = red;
             s.selectedMagicPreset.reset();
             s.backgroundImageURL.reset();
         }},
        {"the clear colour drops nothing", busyStyle(), [&](auto &s) { return withCustomColor(s, clear); },
         [&](auto &s) { s.customColor = clear; }},
        {"red kept, opacity dragged to zero counts as clear", busyStyle(),
         [&](auto &s) {
             return withCustomColor(s, RgbaColor{1, 0, 0, 0});
         },
         [&](auto &s) {
             s.customColor = RgbaColor{1, 0, 0, 0};
         }},
        {"a picture replaces the colour preset", presetChosen,
         [&](auto &s) { return withBackgroundImage(s, QUrl::fromLocalFile(QStringLiteral("/b.jpg"))); },
         [&](auto &s) {
             s.backgroundImageURL = QUrl::fromLocalFile(QStringLiteral("/b.jpg"));
             s.selectedMagicPreset.reset();
         }},
    });
}

TEST(StyleEdits, SocialSizeToggles) {
    const SocialMediaPreset &tweet = socialMediaPresets()[0];
    const SocialMediaPreset &story = socialMediaPresets()[6];
    ScreenshotStyleConfig withTweet;
    withTweet.selectedSocialPreset = tweet;
    expectEdits({
        {"none to tweet", ScreenshotStyleConfig{}, [&](auto &s) { return withSocialPresetToggled(s, tweet); },
         [&](auto &s) { s.selectedSocialPreset = tweet; }},
        {"tweet again deselects", withTweet, [&](auto &s) { return withSocialPresetToggled(s, tweet); },
         [](auto &s) { s.selectedSocialPreset.reset(); }},
        {"another size replaces", withTweet, [&](auto &s) { return withSocialPresetToggled(s, story); },
         [&](auto &s) { s.selectedSocialPreset = story; }},
    });
}

TEST(StyleEdits, FrameStyleAndItsTilt) {
    expectEdits({
        {"glass lies flat", busyStyle(), [](auto &s) { return withMockupStyle(s, MockupStyle::glassEffect); },
         [](auto &s) {
             s.mockupStyle = MockupStyle::glassEffect;
             s.rotationX = 0;
             s.rotationY = 0;
         }},
        {"border keeps the tilt", busyStyle(),
         [](auto &s) { return withMockupStyle(s, MockupStyle::border); },
         [](auto &s) { s.mockupStyle = MockupStyle::border; }},
        {"plain keeps the tilt", busyStyle(),
         [](auto &s) { return withMockupStyle(s, MockupStyle::defaultStyle); }, [](auto &) {}},
    });
}

TEST(StyleEdits, CornerStyleWritesItsRadiusOnce) {
    ScreenshotStyleConfig round = busyStyle();
    round.borderStyle = BorderStyle::round;
    round.borderRadius = 24;
    expectEdits({
        {"curved to round after a drag to 33", busyStyle(),
         [](auto &s) { return withBorderStyle(s, BorderStyle::round); },
         [](auto &s) {
             s.borderStyle = BorderStyle::round;
             s.borderRadius = 24;
         }},
        {"round to curved", round, [](auto &s) { return withBorderStyle(s, BorderStyle::curved); },
         [](auto &s) {
             s.borderStyle = BorderStyle::curved;
             s.borderRadius = 12;
         }},
        {"to sharp", round, [](auto &s) { return withBorderStyle(s, BorderStyle::sharp); },
         [](auto &s) {
             s.borderStyle = BorderStyle::sharp;
             s.borderRadius = 0;
         }},
        {"the chosen style again keeps a hand-set radius", busyStyle(),
         [](auto &s) { return withBorderStyle(s, BorderStyle::curved); }, [](auto &) {}},
    });
}

// The field description must cover the record: the saved-styles writer puts every field in.
TEST(StyleFields, ListEveryFieldOnceInRecordOrder) {
    QStringList style;
    visitStyleFields([&](const QString &name, auto) { style << name; });
    QStringList recipe;
    visitGradientFields([&](const QString &name, auto) { recipe << name; });
    const QJsonObject written = encodeStyleRecord(ScreenshotStyleConfig{});
    QStringList sortedStyle = style;
    sortedStyle.sort();
    EXPECT_EQ(sortedStyle, written.keys());
    QStringList sortedRecipe = recipe;
    sortedRecipe.sort();
    EXPECT_EQ(sortedRecipe, written.value(QStringLiteral("gradientConfig")).toObject().keys());
    EXPECT_EQ(style.front(), QStringLiteral("mockupStyle"));
    EXPECT_EQ(style.back(), QStringLiteral("scale"));
}
