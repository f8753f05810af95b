#include "style/SavedStyles.h"
#include "TestSupport.h"
#include "style/PresetCatalogues.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace quarlo;

namespace {

// A record unlike the default in every field, with values that need every bit to read back.
ScreenshotStyleConfig unusualStyle() {
    ScreenshotStyleConfig s;
    s.mockupStyle = MockupStyle::border;
    s.showMockup = false;
    s.mockupBorderSize = 4.5;
    s.borderColor = {0.1, 0.2, 1.0 / 3.0, 0.75};
    s.borderStyle = BorderStyle::round;
    s.borderRadius = 17.3;
    s.rotation = -270;
    s.imageScale = 0;
    s.screenshotOffset = {12.125, -0.1};
    s.rotationX = 33.3;
    s.rotationY = -89.9;
    s.backgroundType = BackgroundType::color;
    s.selectedMagicPreset = magicPresets()[2];
    s.backgroundImageURL = QUrl::fromLocalFile(QStringLiteral("/usr/share/backgrounds/é wall.jpg"));
    s.customColor = {0, 0, 0, 0};
    s.gradientConfig.style = GradientStyle::angular;
    s.gradientConfig.color2 = {1.0 / 65535, 0.5, 0.25, 1};
    s.gradientConfig.useThreeColors = false;
    s.gradientConfig.angle = 271.5;
    s.gradientConfig.blurAmount = 80;
    s.gradientConfig.noiseAmount = 12.5;
    s.gradientConfig.saturation = 0;
    s.gradientConfig.brightness = 149.99;
    s.selectedGradientPreset = gradientPresets().back();
    s.selectedSocialPreset = socialMediaPresets().front();
    s.padding = 0;
    s.zoom = 37.1;
    s.scale = 2.95;
    return s;
}

QByteArray document(const QByteArray &entries, const QByteArray &marked = "null") {
    return R"({"styles": [)" + entries + R"(], "forNewCaptures": )" + marked + "}";
}

} // namespace

TEST(SavedStyles, EveryFieldReadsBackExactly) {
    SavedStyles styles;
    styles.styles = {{QStringLiteral("Blog"), unusualStyle()}, {QStringLiteral("Plain"), {}}};
    styles.forNewCaptures = 1;
    const auto back = decodeSavedStyles(encodeSavedStyles(styles));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, styles);
    EXPECT_EQ(back->styleForNewCaptures()->name, QStringLiteral("Plain"));
}

TEST(SavedStyles, DocumentsThatAreNotStyleListsGiveNothing) {
    for (const char *bad : {"", "not json", "[]", "{}", R"({"styles": {}})", R"({"styles": "x"})", "null"})
        EXPECT_FALSE(decodeSavedStyles(bad)) << bad;
    EXPECT_FALSE(decodeSavedStyles(QByteArray(savedStylesMaxBytes + 1, ' ')));
}

TEST(SavedStyles, AnEntryThatCannotBeReadIsKeptAsideAndWrittenBack) {
    struct Case {
        const char *entry;
    };
    const Case unreadable[] = {
        {R"("just text")"},
        {R"({"style": {}})"},                                    // no name
        {R"({"name": "   ", "style": {}})"},                     // blank name
        {R"({"name": "A"})"},                                    // no style
        {R"({"name": "A", "style": {"padding": "80"}})"},        // wrong type
        {R"({"name": "A", "style": {"mockupStyle": "Glass"}})"}, // unknown case
        {R"({"name": "A", "style": {"borderColor": [1, 0, 0]}})"},
        {R"({"name": "A", "style": {"borderColor": [2, 0, 0, 1]}})"},
        {R"({"name": "A", "style": {"screenshotOffset": [1]}})"},
        {R"({"name": "A", "style": {"gradientConfig": {"angle": true}}})"},
        {R"({"name": "A", "style": {"backgroundImageURL": "relative/path.png"}})"},
        {R"({"name": "A", "style": {"backgroundImageURL": 7}})"},
    };
    for (const Case &c : unreadable) {
        const QByteArray json = document(QByteArray(R"({"name": "Good", "style": {}}, )") + c.entry, "0");
        const auto styles = decodeSavedStyles(json);
        ASSERT_TRUE(styles) << c.entry;
        ASSERT_EQ(styles->styles.size(), 1) << c.entry;
        EXPECT_EQ(styles->styles[0].name, QStringLiteral("Good"));
        ASSERT_EQ(styles->unreadable.size(), 1) << c.entry;
        // Written back as it was.
        const auto again = decodeSavedStyles(encodeSavedStyles(*styles));
        ASSERT_TRUE(again);
        EXPECT_EQ(again->unreadable, styles->unreadable) << c.entry;
        EXPECT_EQ(again->forNewCaptures, 0) << c.entry;
    }
}

TEST(SavedStyles, MissingFieldsTakeTheDefaultsAndUnknownOnesAreIgnored) {
    const auto styles =
        decodeSavedStyles(document(R"({"name": " Hi ", "style": {"padding": 12, "futureField": [1, 2]}})"));
    ASSERT_TRUE(styles);
    ASSERT_EQ(styles->styles.size(), 1);
    ScreenshotStyleConfig expected;
    expected.padding = 12;
    EXPECT_EQ(styles->styles[0].style, expected);
    EXPECT_EQ(styles->styles[0].name, QStringLiteral("Hi"));
}

TEST(SavedStyles, PresetsGoneFromTheCatalogueReadAsNone) {
    const auto styles = decodeSavedStyles(
        document(R"({"name": "A", "style": {"selectedMagicPreset": 99, "selectedGradientPreset": "Nope",)"
                 R"( "selectedSocialPreset": "Nowhere/Nothing"}})"));
    ASSERT_TRUE(styles);
    ASSERT_EQ(styles->styles.size(), 1);
    EXPECT_FALSE(styles->styles[0].style.selectedMagicPreset);
    EXPECT_FALSE(styles->styles[0].style.selectedGradientPreset);
    EXPECT_FALSE(styles->styles[0].style.selectedSocialPreset);
}

TEST(SavedStyles, TheMarkForNewCapturesPointsAtAReadableStyleOrNowhere) {
    const QByteArray two = R"({"name": "A", "style": {}}, "broken", {"name": "B", "style": {}})";
    struct Case {
        const char *marked;
        const char *expected; // name, or empty for none
    };
    for (const Case &c : {Case{"0", "A"}, Case{"2", "B"}, Case{"1", ""}, Case{"3", ""}, Case{"-1", ""},
                          Case{"0.5", ""}, Case{R"("0")", ""}, Case{"null", ""}, Case{"1e300", ""}}) {
        const auto styles = decodeSavedStyles(document(two, c.marked));
        ASSERT_TRUE(styles) << c.marked;
        const SavedStyle *marked = styles->styleForNewCaptures();
        EXPECT_EQ(marked ? marked->name : QString(), QString::fromUtf8(c.expected)) << c.marked;
    }
}

TEST(SavedStyles, AMissingPictureFallsBackQuietly) {
    test::ScratchDir dir;
    const QString present = dir.file("there.png");
    test::writeAll(present, "not even a picture, but a file");
    const auto fallback = QUrl::fromLocalFile(QStringLiteral("/default.png"));
    struct Case {
        std::optional<QUrl> picture;
        std::optional<QUrl> expected;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt},
        {QUrl::fromLocalFile(present), QUrl::fromLocalFile(present)},
        {QUrl::fromLocalFile(dir.file("gone.png")), fallback},
        {QUrl::fromLocalFile(dir.path()), fallback}, // a folder is no picture
    };
    for (const Case &c : cases) {
        ScreenshotStyleConfig style;
        style.backgroundImageURL = c.picture;
        EXPECT_EQ(withAvailablePicture(style, fallback).backgroundImageURL, c.expected);
    }
    ScreenshotStyleConfig gone;
    gone.backgroundImageURL = QUrl::fromLocalFile(dir.file("gone.png"));
    EXPECT_FALSE(withAvailablePicture(gone, std::nullopt).backgroundImageURL);
}
