// Tab 0: mockup tiles and their rows, corner styles and radius, scale, quarter turns and tilts.
#include "PanelFixture.h"

#include "editor/panels/ColorPanel.h"

#include <QColorDialog>
#include <QLabel>

using namespace quarlo;

namespace {

class AppearanceTab : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        openTab(0);
    }
};

TEST_F(AppearanceTab, ShowsItsThreeSectionsInOrder) {
    QWidget *tab = column->currentTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->objectName(), QStringLiteral("tab.appearance"));
    const int mockup = find(QStringLiteral("section.mockup"))->y();
    const int corners = find(QStringLiteral("section.corners"))->y();
    const int transform = find(QStringLiteral("section.transform"))->y();
    EXPECT_LT(mockup, corners);
    EXPECT_LT(corners, transform);
}

TEST_F(AppearanceTab, FrameRowsFollowTheStyle) {
    struct Case {
        const char *tile;
        MockupStyle style;
        bool size, color, tilts;
    };
    for (const Case &c : {Case{"mockupStyle.border", MockupStyle::border, true, true, true},
                          Case{"mockupStyle.glassEffect", MockupStyle::glassEffect, true, false, false},
                          Case{"mockupStyle.defaultStyle", MockupStyle::defaultStyle, false, false, true}}) {
        click(QString::fromLatin1(c.tile));
        EXPECT_EQ(config().mockupStyle, c.style) << c.tile;
        EXPECT_EQ(shown(QStringLiteral("size.row")), c.size) << c.tile;
        EXPECT_EQ(shown(QStringLiteral("color.row")), c.color) << c.tile;
        EXPECT_EQ(shown(QStringLiteral("rotation.x.row")), c.tilts) << c.tile;
        EXPECT_EQ(shown(QStringLiteral("rotation.y.row")), c.tilts) << c.tile;
    }
    // Without a shown frame neither frame row appears.
    click(QStringLiteral("mockupStyle.border"));
    edit([](ScreenshotStyleConfig &c) { c.showMockup = false; });
    EXPECT_FALSE(shown(QStringLiteral("size.row")));
    EXPECT_FALSE(shown(QStringLiteral("color.row")));
}

TEST_F(AppearanceTab, GlassLevelsTheTilt) {
    drag(QStringLiteral("rotationX.slider"), 30);
    drag(QStringLiteral("rotationY.slider"), -45);
    EXPECT_EQ(config().rotationX, 30);
    EXPECT_EQ(config().rotationY, -45);
    click(QStringLiteral("mockupStyle.glassEffect"));
    EXPECT_EQ(config().rotationX, 0);
    EXPECT_EQ(config().rotationY, 0);
    EXPECT_FALSE(shown(QStringLiteral("rotationX.slider")));
}

TEST_F(AppearanceTab, SlidersWriteTheirFields) {
    click(QStringLiteral("mockupStyle.border"));
    drag(QStringLiteral("mockupBorderSize.slider"), 7.5);
    drag(QStringLiteral("borderRadius.slider"), 33);
    drag(QStringLiteral("scale.slider"), 3.0);
    drag(QStringLiteral("rotationX.slider"), -90);
    EXPECT_EQ(config().mockupBorderSize, 7.5);
    EXPECT_EQ(config().borderRadius, 33);
    EXPECT_EQ(config().scale, 3.0);
    EXPECT_EQ(config().rotationX, -90);
    EXPECT_EQ(find<SliderWithDefault>(QStringLiteral("rotationX.slider"))->valueLabel()->text(),
              QStringLiteral("-90°"));
    click(QStringLiteral("rotationX.reset.button"));
    EXPECT_EQ(config().rotationX, 0);
}

TEST_F(AppearanceTab, CornerStyleWritesItsRadiusOnlyWhenItChanges) {
    ASSERT_EQ(config().borderStyle, BorderStyle::curved);
    drag(QStringLiteral("borderRadius.slider"), 33);
    click(QStringLiteral("borderStyle.curved")); // already selected: radius stays
    EXPECT_EQ(config().borderRadius, 33);
    click(QStringLiteral("borderStyle.round"));
    EXPECT_EQ(config().borderStyle, BorderStyle::round);
    EXPECT_EQ(config().borderRadius, 24);
    click(QStringLiteral("borderStyle.sharp"));
    EXPECT_EQ(config().borderRadius, 0);
    click(QStringLiteral("borderStyle.curved"));
    EXPECT_EQ(config().borderRadius, 12);
    EXPECT_TRUE(find<QAbstractButton>(QStringLiteral("borderStyle.curved"))->isChecked());
}

TEST_F(AppearanceTab, QuarterTurnsDoNotWrap) {
    for (int i = 0; i < 4; ++i)
        click(QStringLiteral("rotation.left.button"));
    EXPECT_EQ(config().rotation, -360);
    EXPECT_EQ(find<QLabel>(QStringLiteral("rotation.label"))->text(), QStringLiteral("-360°"));
    for (int i = 0; i < 8; ++i)
        click(QStringLiteral("rotation.right.button"));
    EXPECT_EQ(config().rotation, 360);
    edit([](ScreenshotStyleConfig &c) { c.rotation = -12.7; });
    EXPECT_EQ(find<QLabel>(QStringLiteral("rotation.label"))->text(), QStringLiteral("-12°"));
}

TEST_F(AppearanceTab, BorderColourWellWritesOpaqueColours) {
    click(QStringLiteral("mockupStyle.border"));
    click(QStringLiteral("borderColor.well"));
    QColorDialog *dialog = column->colorPanel()->dialog();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->testOption(QColorDialog::ShowAlphaChannel));
    dialog->setCurrentColor(QColor(255, 0, 0));
    EXPECT_EQ(config().borderColor, (RgbaColor{1, 0, 0, 1}));
    dialog->close();
    EXPECT_FALSE(column->colorPanel()->hasRegistration());
}

} // namespace
