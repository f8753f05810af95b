// Style files of quarlo-render: every kind of field, and errors that name the field.
#include "../../tools/quarlo-render/StyleJson.h"
#include "style/ColorFromHex.h"
#include "style/PresetCatalogues.h"

#include <gtest/gtest.h>

using namespace quarlo;

namespace {

ScreenshotStyleConfig parse(const char *json) {
    const StyleJsonResult result = parseStyleJson(json, ScreenshotStyleConfig{}, QStringLiteral("/styles"));
    EXPECT_TRUE(result.style) << result.error.toStdString();
    return result.style.value_or(ScreenshotStyleConfig{});
}

TEST(StyleJson, EmptyObjectKeepsTheStartingRecord) {
    ScreenshotStyleConfig start;
    start.padding = 12;
    EXPECT_EQ(parseStyleJson("{}", start, {}).style, start);
}

TEST(StyleJson, ScalarsEnumerationsAndColours) {
    const auto s = parse(R"({"mockupStyle": "border", "showMockup": false, "mockupBorderSize": 4.5,
        "borderColor": "#2d2d2d", "borderStyle": "round", "borderRadius": 0, "rotation": -8, "imageScale": 90,
        "screenshotOffset": [10, -20.5], "rotationX": 15, "rotationY": -20, "backgroundType": "color",
        "customColor": "80ff0000", "padding": 40, "zoom": 50, "scale": 1.25})");
    EXPECT_EQ(s.mockupStyle, MockupStyle::border);
    EXPECT_FALSE(s.showMockup);
    EXPECT_EQ(s.mockupBorderSize, 4.5);
    EXPECT_EQ(s.borderColor, colorFromHex(u"2d2d2d"));
    EXPECT_EQ(s.borderStyle, BorderStyle::round);
    EXPECT_EQ(s.rotation, -8);
    EXPECT_EQ(s.screenshotOffset, (SizeD{10, -20.5}));
    EXPECT_EQ(s.backgroundType, BackgroundType::color);
    EXPECT_EQ(s.customColor, (RgbaColor{1, 0, 0, 128 / 255.0}));
    EXPECT_EQ(s.scale, 1.25);
}

TEST(StyleJson, PresetsByRowAndNameAndPathsAsUrls) {
    const auto s = parse(R"({"selectedMagicPreset": 3, "selectedSocialPreset": "Twitter/Tweet",
        "backgroundImageURL": "walls/a.jpg", "gradientConfig": {"blurAmount": 20, "noiseAmount": 30},
        "selectedGradientPreset": "Midnight Surge"})");
    EXPECT_EQ(s.selectedMagicPreset, magicPresets()[2]);
    ASSERT_TRUE(s.selectedSocialPreset);
    EXPECT_EQ(s.selectedSocialPreset->width, 1200);
    EXPECT_EQ(s.backgroundImageURL, QUrl::fromLocalFile("/styles/walls/a.jpg"));
    // The preset's recipe, with the effect amounts the file set (applied after the preset).
    const SimpleGradientPreset &surge = gradientPresets()[4];
    EXPECT_EQ(s.selectedGradientPreset, surge);
    EXPECT_EQ(s.gradientConfig.color3, surge.config.color3);
    EXPECT_TRUE(s.gradientConfig.useThreeColors);
    EXPECT_EQ(s.gradientConfig.blurAmount, 20);
    EXPECT_EQ(s.gradientConfig.noiseAmount, 30);

    const auto cleared = parse(R"({"selectedGradientPreset": null, "backgroundImageURL": null,
        "selectedSocialPreset": null, "selectedMagicPreset": null})");
    EXPECT_FALSE(cleared.selectedGradientPreset);
    EXPECT_FALSE(cleared.backgroundImageURL);
    EXPECT_EQ(parse(R"({"backgroundImageURL": "file:///w/My%20Wall.png"})").backgroundImageURL,
              QUrl::fromLocalFile("/w/My Wall.png"));
    // localhost is this machine; another host is not.
    EXPECT_EQ(parse(R"({"backgroundImageURL": "file://localhost/w/My%20Wall.png"})").backgroundImageURL,
              QUrl::fromLocalFile("/w/My Wall.png"));
    EXPECT_EQ(parse(R"({"backgroundImageURL": "file://LOCALHOST/w/a.png"})").backgroundImageURL,
              QUrl::fromLocalFile("/w/a.png"));
}

TEST(StyleJson, CornerStyleSetsItsRadiusUnlessTheRadiusIsGiven) {
    struct Case {
        const char *json;
        double radius;
    };
    for (const Case c :
         {Case{R"({"borderStyle": "sharp"})", 0}, Case{R"({"borderStyle": "round"})", 24},
          Case{R"({"borderStyle": "curved"})", 12}, Case{R"({"borderStyle": "sharp", "borderRadius": 7})", 7},
          Case{R"({"borderRadius": 7, "borderStyle": "round"})", 7},
          Case{R"({"padding": 3})", ScreenshotStyleConfig().borderRadius}}) {
        const auto s = parse(c.json);
        EXPECT_EQ(s.borderRadius, c.radius) << c.json;
    }
}

TEST(StyleJson, ChoosingAGradientPresetKeepsTheCurrentEffects) {
    ScreenshotStyleConfig start;
    start.gradientConfig.saturation = 150;
    start.gradientConfig.angle = 10;
    const auto result = parseStyleJson(R"({"selectedGradientPreset": "Trench"})", start, {});
    ASSERT_TRUE(result.style);
    EXPECT_EQ(result.style->gradientConfig.saturation, 150);
    EXPECT_EQ(result.style->gradientConfig.angle, gradientPresets()[1].config.angle);
    EXPECT_EQ(result.style->gradientConfig.color1, gradientPresets()[1].config.color1);
}

struct BadCase {
    const char *json;
    const char *mentions;
};

TEST(StyleJson, ErrorsNameTheField) {
    const BadCase cases[] = {
        {R"({"paddng": 3})", "paddng: unknown field"},
        {R"({"padding": "80"})", "padding: expected a number"},
        {R"({"showMockup": 1})", "showMockup: expected true or false"},
        {R"({"mockupStyle": "Border"})", "mockupStyle: unknown value \"Border\""},
        {R"({"borderColor": "#12345"})", "borderColor: expected a hex colour"},
        {R"({"customColor": 255})", "customColor: expected a string"},
        {R"({"screenshotOffset": [1]})", "screenshotOffset: expected [width, height]"},
        {R"({"screenshotOffset": [1, "x"]})", "screenshotOffset[1]: expected a number"},
        {R"({"selectedMagicPreset": 6})", "selectedMagicPreset: expected a row number from 1 to 5"},
        {R"({"selectedMagicPreset": 1.5})", "selectedMagicPreset: expected a row number"},
        {R"({"selectedGradientPreset": "Nope"})", "selectedGradientPreset: unknown gradient preset \"Nope\""},
        {R"({"selectedSocialPreset": "Twitter"})", "selectedSocialPreset: unknown export size"},
        {R"({"backgroundImageURL": "https://example.com/a.png"})", "backgroundImageURL: only local files"},
        {R"({"backgroundImageURL": "file://fileserver/a.png"})", "backgroundImageURL: only local files"},
        {R"({"gradientConfig": {"angel": 3}})", "gradientConfig.angel: unknown field"},
        {R"({"gradientConfig": {"style": "conic"}})", "gradientConfig.style: unknown value"},
        {R"({"gradientConfig": 3})", "gradientConfig: expected an object"},
        {R"([1, 2])", "expected a JSON object"},
        {R"({"padding": )", "not valid JSON"},
    };
    for (const BadCase &c : cases) {
        SCOPED_TRACE(c.json);
        const StyleJsonResult result = parseStyleJson(c.json, ScreenshotStyleConfig{}, {});
        EXPECT_FALSE(result.style);
        EXPECT_TRUE(result.error.contains(QString::fromUtf8(c.mentions))) << result.error.toStdString();
    }
}

} // namespace
