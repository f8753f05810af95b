// Pure helpers of the panels: value labels, tick placement, grid columns, preset
// shapes and the order of export sizes.
#include "editor/panels/FlowGridLayout.h"
#include "editor/panels/SliderFormatting.h"
#include "editor/panels/SocialPresetButton.h"
#include "editor/panels/SocialPresetOrder.h"
#include "style/PresetCatalogues.h"

#include <gtest/gtest.h>

using namespace quarlo;

namespace {

struct FormatCase {
    double value;
    int decimals;
    const char *unit;
    const char *expected;
};

class SliderFormatting : public ::testing::TestWithParam<FormatCase> {};

TEST_P(SliderFormatting, FormatsLikeC) {
    const FormatCase &c = GetParam();
    EXPECT_EQ(formattedSliderValue(c.value, c.decimals, QString::fromUtf8(c.unit), QLocale::c()),
              QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Rules, SliderFormatting,
                         ::testing::Values(FormatCase{79.6, 0, "%", "80%"},     // percent rounds
                                           FormatCase{99.9, 0, "%", "100%"},    // ...to what it nearly is
                                           FormatCase{-79.6, 0, "%", "-80%"},   // both ways
                                           FormatCase{79.6, 0, "°", "80°"},     // as other units do
                                           FormatCase{-0.3, 0, "°", "0°"},      // never "-0°"
                                           FormatCase{-0.004, 2, "x", "0.00x"}, // nor "-0.00x"
                                           FormatCase{-0.6, 0, "°", "-1°"},
                                           FormatCase{1.25, 2, "x", "1.25x"},   // decimals win
                                           FormatCase{12, 0, "", "12"},         // no unit
                                           FormatCase{2.5, 0, "", "2"},         // as %.0f rounds ties
                                           FormatCase{3.0, 1, "", "3.0"},       // 1 decimal
                                           FormatCase{99.96, 1, "%", "100.0%"}, // decimals round, even for %
                                           FormatCase{0.1, 2, "", "0.10"}));

TEST(DefaultTick, FractionIsUnclamped) {
    EXPECT_DOUBLE_EQ(defaultTickFraction(0, 0, 10), 0.0);
    EXPECT_DOUBLE_EQ(defaultTickFraction(10, 0, 10), 1.0);
    EXPECT_DOUBLE_EQ(defaultTickFraction(100, 50, 150), 0.5);
    EXPECT_DOUBLE_EQ(defaultTickFraction(20, 0, 10), 2.0);
    EXPECT_DOUBLE_EQ(defaultTickFraction(5, 5, 5), 0.0); // an empty range does not divide by zero
}

TEST(SliderLocale, UsesTheLocaleSymbols) {
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(formattedSliderValue(0.5, 1, QString(), german), QStringLiteral("0,5"));
    EXPECT_EQ(formattedSliderValue(-1.25, 2, QStringLiteral("x"), german), QStringLiteral("-1,25x"));
    EXPECT_EQ(formattedSliderValue(99.9, 0, QStringLiteral("%"), german), QStringLiteral("100%"));
    const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
    EXPECT_EQ(formattedSliderValue(12, 0, QString(), arabic), QStringLiteral("\u0661\u0662"));
    // The C locale's text stays as it was.
    EXPECT_EQ(formattedSliderValue(1.5, 1, QString(), QLocale::c()), QStringLiteral("1.5"));
}

TEST(FlowGrid, ColumnsAdaptToWidth) {
    struct Case {
        int width, minimum, spacing, columns;
    };
    for (const Case &c : {Case{264, 80, 8, 3}, Case{255, 80, 8, 2}, Case{256, 80, 8, 3}, Case{50, 80, 8, 1},
                          Case{264, 48, 6, 5}, Case{263, 48, 6, 4}, Case{264, 50, 6, 4}, Case{0, 50, 6, 1}}) {
        EXPECT_EQ(FlowGridLayout::columnsForWidth(c.width, c.minimum, c.spacing), c.columns)
            << c.width << " / " << c.minimum;
    }
}

TEST(FlowGrid, PlacesFixedItemsRowMajorAndCentred) {
    QWidget host;
    auto *layout = new FlowGridLayout(50, 6, 6, &host);
    QList<QWidget *> items;
    for (int i = 0; i < 5; ++i) {
        auto *item = new QWidget(&host);
        item->setFixedSize(50, 34);
        layout->addWidget(item);
        items.append(item);
    }
    layout->setGeometry(QRect(0, 0, 162, 0)); // three 50-point columns, 6 apart
    EXPECT_EQ(items[0]->geometry(), QRect(0, 0, 50, 34));
    EXPECT_EQ(items[2]->geometry(), QRect(112, 0, 50, 34));
    EXPECT_EQ(items[3]->geometry(), QRect(0, 40, 50, 34));
    EXPECT_EQ(layout->heightForWidth(162), 34 + 6 + 34);
    layout->setFixedColumns(2);
    EXPECT_EQ(layout->heightForWidth(162), 3 * 34 + 2 * 6);
}

TEST(SocialPresetShape, FitsHeightThenWidth) {
    EXPECT_EQ(SocialPresetButton::shapeSize(1200, 675, 200), QSizeF(24 * 1200 / 675.0, 24));
    EXPECT_EQ(SocialPresetButton::shapeSize(1080, 1920, 200), QSizeF(13.5, 24));
    EXPECT_EQ(SocialPresetButton::shapeSize(1584, 396, 48), QSizeF(48, 12));
    EXPECT_EQ(SocialPresetButton::shapeSize(0, 100, 48), QSizeF(0, 0));
}

TEST(SocialPresetOrder, GroupsByPlatformInByteOrderKeepingCatalogueOrder) {
    const std::vector<SocialMediaPreset> ordered = socialPresetsInDisplayOrder(socialMediaPresets());
    ASSERT_EQ(ordered.size(), 18u);
    QStringList names;
    for (const SocialMediaPreset &preset : ordered)
        names << preset.platform + QLatin1Char('/') + preset.name;
    const QStringList expected = {
        "Dribbble/Shot", "Dribbble/Full",     "Instagram/Post", "Instagram/Portrait", "Instagram/Story",
        "LinkedIn/Post", "LinkedIn/Cover",    "Pinterest/Long", "Pinterest/Optimal",  "Pinterest/Square",
        "Standard/16:9", "Standard/4:3",      "Standard/1:1",   "Standard/3:2",       "Twitter/Tweet",
        "Twitter/Cover", "YouTube/Thumbnail", "YouTube/Banner"};
    EXPECT_EQ(names, expected);

    // Byte order: upper case before lower case, and a character beyond the basic plane last.
    std::vector<SocialMediaPreset> mixed(3);
    mixed[0].platform = QStringLiteral("b");
    mixed[1].platform = QString::fromUtf8("\xF0\x9F\x98\x80"); // U+1F600
    mixed[2].platform = QString::fromUtf8("\xEF\xBD\x81");     // U+FF41, sorts before U+1F600
    const std::vector<SocialMediaPreset> sorted = socialPresetsInDisplayOrder(mixed);
    EXPECT_EQ(sorted[0].platform, QStringLiteral("b"));
    EXPECT_EQ(sorted[1].platform, mixed[2].platform);
    EXPECT_EQ(sorted[2].platform, mixed[1].platform);
}

} // namespace
