// Tab 2: padding and image scale, the export-size section and the collapsible preset chooser.
#include "PanelFixture.h"

#include "editor/panels/SocialPresetButton.h"
#include "style/PresetCatalogues.h"

#include <QLabel>
#include <QToolButton>

using namespace quarlo;

namespace {

class LayoutTab : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        openTab(2);
    }
};

TEST_F(LayoutTab, SlidersWriteTheirFields) {
    drag(QStringLiteral("padding.slider"), 200);
    drag(QStringLiteral("imageScale.slider"), 10);
    EXPECT_EQ(config().padding, 200);
    EXPECT_EQ(config().imageScale, 10);
    EXPECT_EQ(find<SliderWithDefault>(QStringLiteral("imageScale.slider"))->valueLabel()->text(),
              QStringLiteral("10%"));
    EXPECT_EQ(find<SliderWithDefault>(QStringLiteral("padding.slider"))->valueLabel()->width(), 28);
}

TEST_F(LayoutTab, ChooserStartsCollapsedAndTogglesThePreset) {
    EXPECT_FALSE(shown(QStringLiteral("section.export.size")));
    EXPECT_FALSE(shown(QStringLiteral("socialPreset.Twitter.Tweet")));
    click(QStringLiteral("socialPresets.toggle"));
    EXPECT_TRUE(shown(QStringLiteral("socialPreset.Twitter.Tweet")));

    click(QStringLiteral("socialPreset.Twitter.Tweet"));
    ASSERT_TRUE(config().selectedSocialPreset.has_value());
    EXPECT_EQ(config().selectedSocialPreset->id, socialMediaPresets()[0].id);
    EXPECT_TRUE(shown(QStringLiteral("section.export.size")));
    EXPECT_EQ(find<QLabel>(QStringLiteral("exportSize.title"))->text(), QString::fromUtf8("Twitter — Tweet"));
    EXPECT_EQ(find<QLabel>(QStringLiteral("exportSize.dimensions"))->text(), QString::fromUtf8("1200 × 675"));
    EXPECT_TRUE(find<SocialPresetButton>(QStringLiteral("socialPreset.Twitter.Tweet"))->isSelected());

    click(QStringLiteral("socialPreset.Instagram.Story"));
    EXPECT_EQ(config().selectedSocialPreset->name, QStringLiteral("Story"));
    EXPECT_FALSE(find<SocialPresetButton>(QStringLiteral("socialPreset.Twitter.Tweet"))->isSelected());

    // Choosing the selected preset again deselects it and hides the section.
    click(QStringLiteral("socialPreset.Instagram.Story"));
    EXPECT_FALSE(config().selectedSocialPreset.has_value());
    EXPECT_FALSE(shown(QStringLiteral("section.export.size")));
}

TEST_F(LayoutTab, ClearButtonDropsThePreset) {
    edit([](ScreenshotStyleConfig &c) { c.selectedSocialPreset = socialMediaPresets()[14]; });
    EXPECT_TRUE(shown(QStringLiteral("section.export.size")));
    EXPECT_EQ(find<QLabel>(QStringLiteral("exportSize.title"))->text(), QString::fromUtf8("Standard — 16:9"));
    click(QStringLiteral("selectedSocialPreset.clear.button"));
    EXPECT_FALSE(config().selectedSocialPreset.has_value());
    EXPECT_FALSE(shown(QStringLiteral("section.export.size")));
}

TEST_F(LayoutTab, ChooserHeaderHasItsIconAndStaysFlatWhenOpen) {
    auto *header = find<QToolButton>(QStringLiteral("socialPresets.toggle"));
    ASSERT_NE(header, nullptr);
    EXPECT_FALSE(header->icon().isNull());
    settle();
    // Beyond the title nothing but the panel shows, open or closed (no pressed button face).
    const auto farEnd = [&] {
        const QImage image = header->grab().toImage();
        return image.pixelColor(image.width() - 3, image.height() / 2);
    };
    const QColor closed = farEnd();
    click(QStringLiteral("socialPresets.toggle"));
    settle();
    EXPECT_EQ(farEnd(), closed);
}

TEST_F(LayoutTab, PresetsInTwoColumnsPlatformsSorted) {
    click(QStringLiteral("socialPresets.toggle"));
    settle();
    auto *first = find(QStringLiteral("socialPreset.Dribbble.Shot"));
    auto *second = find(QStringLiteral("socialPreset.Dribbble.Full"));
    auto *third = find(QStringLiteral("socialPreset.Instagram.Post"));
    EXPECT_EQ(first->y(), second->y());
    EXPECT_LT(first->x(), second->x());
    EXPECT_GT(third->y(), first->y());
    EXPECT_EQ(third->x(), first->x());
    EXPECT_EQ(first->width(), second->width());
}

TEST_F(LayoutTab, SwitchingTabsRebuildsTheForm) {
    click(QStringLiteral("socialPresets.toggle"));
    EXPECT_TRUE(shown(QStringLiteral("socialPreset.Twitter.Tweet")));
    int reported = -1;
    QObject::connect(column.get(), &StylePanelColumn::selectedTabChanged,
                     [&reported](int index) { reported = index; });
    openTab(0);
    EXPECT_EQ(reported, 0);
    EXPECT_FALSE(exists(QStringLiteral("tab.layout")));
    openTab(2);
    EXPECT_FALSE(shown(QStringLiteral("socialPreset.Twitter.Tweet"))); // collapsed again
}

} // namespace
