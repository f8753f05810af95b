#include "style/BackgroundType.h"
#include "style/BorderStyle.h"
#include "style/GradientStyle.h"
#include "style/MockupStyle.h"
#include "style/PresetCatalogues.h"
#include "style/ScreenshotStyleConfig.h"

#include <gtest/gtest.h>
#include <thread>

using namespace quarlo;

TEST(StyleConfig, DefaultsMatchTheRecordTable) {
    const ScreenshotStyleConfig c;
    EXPECT_EQ(c.mockupStyle, MockupStyle::defaultStyle);
    EXPECT_TRUE(c.showMockup);
    EXPECT_EQ(c.mockupBorderSize, 3);
    EXPECT_EQ(c.borderColor, (RgbaColor{45 / 255.0, 45 / 255.0, 45 / 255.0, 1}));
    EXPECT_EQ(c.borderStyle, BorderStyle::curved);
    EXPECT_EQ(c.borderRadius, 20);
    EXPECT_EQ(c.rotation, 0);
    EXPECT_EQ(c.imageScale, 100);
    EXPECT_EQ(c.screenshotOffset, (SizeD{0, 0}));
    EXPECT_EQ(c.backgroundType, BackgroundType::image);
    EXPECT_FALSE(c.selectedMagicPreset);
    EXPECT_FALSE(c.backgroundImageURL);
    EXPECT_EQ(c.customColor, RgbaColor::white());
    ASSERT_TRUE(c.selectedGradientPreset);
    EXPECT_EQ(c.selectedGradientPreset->name, QStringLiteral("Cinder"));
    EXPECT_EQ(c.gradientConfig, gradientPresets().front().config);
    EXPECT_FALSE(c.gradientConfig.useThreeColors);
    EXPECT_FALSE(c.selectedSocialPreset);
    EXPECT_EQ(c.padding, 80);
    EXPECT_EQ(c.zoom, 100);
    EXPECT_EQ(c.scale, 1.0);

    // The recipe default is the shared defaultGradientConfig, not the Cinder recipe.
    EXPECT_EQ(SimpleGradientConfig{}, defaultGradientConfig());
    EXPECT_TRUE(defaultGradientConfig().useThreeColors);
    EXPECT_EQ(defaultGradientConfig().angle, 135);
}

TEST(StyleConfig, EqualityComparesEveryFieldIncludingPresetIdentity) {
    EXPECT_EQ(ScreenshotStyleConfig{}, ScreenshotStyleConfig{});

    ScreenshotStyleConfig other;
    other.screenshotOffset.height = 1e-12;
    EXPECT_NE(other, ScreenshotStyleConfig{});

    // Same recipe and name but a different identifier is a different preset.
    ScreenshotStyleConfig copied;
    copied.selectedGradientPreset->id = QUuid::createUuid();
    EXPECT_NE(copied, ScreenshotStyleConfig{});

    ScreenshotStyleConfig url;
    url.backgroundImageURL = QUrl::fromLocalFile(QStringLiteral("/tmp/a.png"));
    EXPECT_NE(url, ScreenshotStyleConfig{});
}

TEST(StyleConfig, BorderStylePresetsWriteRadiusOnlyWhenApplied) {
    ScreenshotStyleConfig c;
    for (BorderStyle style : {BorderStyle::round, BorderStyle::curved}) {
        c.borderStyle = style;
        c.borderRadius = borderRadiusForStyle(style);
    }
    EXPECT_EQ(c.borderRadius, 12);
    c.borderRadius = 7;
    EXPECT_EQ(c.borderStyle, BorderStyle::curved);
    EXPECT_EQ(borderRadiusForStyle(BorderStyle::sharp), 0);
    EXPECT_EQ(borderRadiusForStyle(BorderStyle::round), 24);
}

TEST(StyleEnums, RawValuesRoundTripAndRejectUnknownText) {
    EXPECT_EQ(fromRawValue<MockupStyle>(u"glassEffect"), MockupStyle::glassEffect);
    EXPECT_EQ(fromRawValue<MockupStyle>(u"GlassEffect"), std::nullopt);
    EXPECT_EQ(fromRawValue<MockupStyle>(u""), std::nullopt);
    EXPECT_EQ(rawValue(BackgroundType::transparent), QStringLiteral("transparent"));

    const auto check = [](auto cases, std::vector<const char *> expected) {
        ASSERT_EQ(cases.size(), expected.size());
        for (size_t i = 0; i < cases.size(); ++i) {
            EXPECT_EQ(rawValue(cases[i]), QString::fromLatin1(expected[i]));
            EXPECT_EQ(fromRawValue<std::decay_t<decltype(cases[i])>>(rawValue(cases[i])), cases[i]);
        }
    };
    check(allCases<MockupStyle>(), {"defaultStyle", "glassEffect", "border"});
    check(allCases<BorderStyle>(), {"sharp", "curved", "round"});
    check(allCases<BackgroundType>(), {"transparent", "color", "gradient", "image"});
    check(allCases<GradientStyle>(), {"linear", "radial", "angular"});
}

TEST(Catalogues, BuiltOnceWithStableIdentifiersAcrossThreads) {
    std::vector<QUuid> seen(4);
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&seen, i] { seen[i] = socialMediaPresets()[3].id; });
    for (auto &t : threads)
        t.join();
    for (const QUuid &id : seen)
        EXPECT_EQ(id, socialMediaPresets()[3].id);
    EXPECT_EQ(&gradientPresets(), &gradientPresets());
    EXPECT_FALSE(gradientPresets()[0].id.isNull());
    EXPECT_NE(gradientPresets()[0].id, gradientPresets()[1].id);
}

TEST(Catalogues, RowsAsListed) {
    ASSERT_EQ(magicPresets().size(), 5u);
    EXPECT_EQ(magicPresets()[1].colors, (std::vector<RgbaColor>{{26 / 255.0, 26 / 255.0, 26 / 255.0, 1}}));

    ASSERT_EQ(gradientPresets().size(), 5u);
    const QStringList names = {QStringLiteral("Cinder"), QStringLiteral("Trench"),
                               QStringLiteral("Black Pine"), QStringLiteral("Obsidian Sand"),
                               QStringLiteral("Midnight Surge")};
    for (size_t i = 0; i < 5; ++i) {
        const auto &row = gradientPresets()[i];
        EXPECT_EQ(row.name, names[qsizetype(i)]);
        EXPECT_EQ(row.config.style, GradientStyle::linear);
        EXPECT_EQ(row.config.angle, 135);
        EXPECT_EQ(row.config.useThreeColors, i == 4);
        EXPECT_EQ(row.config.saturation, 100);
        EXPECT_EQ(row.config.brightness, 100);
    }
    EXPECT_EQ(gradientPresets()[4].config.color3, (RgbaColor{0x1f / 255.0, 0x4e / 255.0, 0x5f / 255.0, 1}));

    const auto &social = socialMediaPresets();
    ASSERT_EQ(social.size(), 18u);
    EXPECT_EQ(social[0].platform, QStringLiteral("Twitter"));
    EXPECT_EQ(social[0].width, 1200);
    EXPECT_EQ(social[0].height, 675);
    EXPECT_EQ(social[7].ratio, QStringLiteral("10:21"));
    EXPECT_EQ(social[12].ratio, QStringLiteral("1.91:1"));
    EXPECT_EQ(social[12].height, 627);
    EXPECT_EQ(social[16].icon, QStringLiteral("square"));
    EXPECT_EQ(social[17].name, QStringLiteral("3:2"));
}
