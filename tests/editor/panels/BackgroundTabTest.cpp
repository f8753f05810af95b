// Tab 1: background types, colour presets and the custom colour, gradient editor, wallpapers,
// and the effects that stay when hidden.
#include "PanelFixture.h"

#include "editor/panels/ColorPanel.h"
#include "editor/panels/ColorSwatch.h"
#include "editor/panels/GradientPresetSwatch.h"
#include "editor/panels/WallpaperThumbnail.h"
#include "style/PresetCatalogues.h"

#include <QColorDialog>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <deque>

using namespace quarlo;

namespace {

class BackgroundTab : public PanelFixture {
protected:
    void choose(BackgroundType type) { click(QStringLiteral("backgroundType.") + rawValue(type)); }
    QColorDialog *dialog() { return column->colorPanel()->dialog(); }
};

TEST_F(BackgroundTab, OpensOnThisTab) {
    EXPECT_EQ(column->selectedTab(), 1);
    EXPECT_EQ(column->width(), 300);
    EXPECT_EQ(column->currentTab()->objectName(), QStringLiteral("tab.background"));
}

TEST_F(BackgroundTab, EachTypeShowsItsContentAndEffectsExceptTransparent) {
    struct Case {
        BackgroundType type;
        const char *content;
        bool effects;
    };
    for (const Case &c : {Case{BackgroundType::transparent, "transparent.note", false},
                          Case{BackgroundType::color, "colorPresets", true},
                          Case{BackgroundType::gradient, "gradientEditor", true},
                          Case{BackgroundType::image, "imageSources", true}}) {
        choose(c.type);
        EXPECT_EQ(config().backgroundType, c.type);
        EXPECT_TRUE(shown(QString::fromLatin1(c.content))) << c.content;
        EXPECT_EQ(shown(QStringLiteral("section.effects")), c.effects) << c.content;
        EXPECT_TRUE(find<QAbstractButton>(QStringLiteral("backgroundType.") + rawValue(c.type))->isChecked());
    }
}

TEST_F(BackgroundTab, TypeButtonChangesNothingElse) {
    const ScreenshotStyleConfig before = config();
    choose(BackgroundType::gradient);
    ScreenshotStyleConfig expected = before;
    expected.backgroundType = BackgroundType::gradient;
    EXPECT_EQ(config(), expected);
}

TEST_F(BackgroundTab, EffectsWriteAndSurviveTransparent) {
    drag(QStringLiteral("blurAmount.slider"), 80);
    drag(QStringLiteral("saturation.slider"), 150);
    drag(QStringLiteral("brightness.slider"), 50);
    drag(QStringLiteral("noiseAmount.slider"), 40);
    const SimpleGradientConfig effects = config().gradientConfig;
    EXPECT_EQ(effects.blurAmount, 80);
    EXPECT_EQ(effects.saturation, 150);
    EXPECT_EQ(effects.brightness, 50);
    EXPECT_EQ(effects.noiseAmount, 40);
    EXPECT_EQ(find<SliderWithDefault>(QStringLiteral("saturation.slider"))->valueLabel()->text(),
              QStringLiteral("150%"));
    choose(BackgroundType::transparent);
    EXPECT_FALSE(shown(QStringLiteral("section.effects")));
    choose(BackgroundType::color);
    EXPECT_TRUE(shown(QStringLiteral("section.effects")));
    EXPECT_EQ(config().gradientConfig, effects);
    EXPECT_EQ(find<SliderWithDefault>(QStringLiteral("blurAmount.slider"))->value(), 80);
}

TEST_F(BackgroundTab, SwatchSelectsPresetAndClearsImageAndCustomColour) {
    edit([](ScreenshotStyleConfig &c) {
        c.backgroundImageURL = QUrl::fromLocalFile(QStringLiteral("/tmp/a.png"));
    });
    choose(BackgroundType::color);
    click(QStringLiteral("magicPreset.2"));
    ASSERT_TRUE(config().selectedMagicPreset.has_value());
    EXPECT_EQ(config().selectedMagicPreset->id, magicPresets()[2].id);
    EXPECT_FALSE(config().backgroundImageURL.has_value());
    EXPECT_EQ(config().customColor, (RgbaColor{0, 0, 0, 0}));
    EXPECT_TRUE(find<ColorSwatch>(QStringLiteral("magicPreset.2"))->isMarked());
    EXPECT_FALSE(find<ColorSwatch>(QStringLiteral("magicPreset.0"))->isMarked());
    EXPECT_FALSE(find<ColorSwatch>(QStringLiteral("customColor.button"))->innerColor().has_value());
}

TEST_F(BackgroundTab, CustomColourReportsContinuouslyUntilTheDialogCloses) {
    choose(BackgroundType::color);
    click(QStringLiteral("magicPreset.1"));
    edit([](ScreenshotStyleConfig &c) {
        c.backgroundImageURL = QUrl::fromLocalFile(QStringLiteral("/tmp/a.png"));
    });
    click(QStringLiteral("customColor.button"));
    ASSERT_TRUE(dialog()->isVisible());
    EXPECT_TRUE(dialog()->testOption(QColorDialog::ShowAlphaChannel));
    EXPECT_EQ(dialog()->currentColor(), QColor(Qt::white));                 // the custom colour was clear
    EXPECT_LT(dialog()->palette().color(QPalette::Window).lightness(), 80); // dark like the editor

    // Picking the clear colour leaves the preset and the image alone.
    dialog()->setCurrentColor(QColor(0, 0, 0, 0));
    EXPECT_TRUE(config().selectedMagicPreset.has_value());
    EXPECT_TRUE(config().backgroundImageURL.has_value());

    dialog()->setCurrentColor(QColor(0, 0, 255, 128));
    EXPECT_EQ(config().customColor, RgbaColor::fromQColor(QColor(0, 0, 255, 128)));
    EXPECT_FALSE(config().selectedMagicPreset.has_value());
    EXPECT_FALSE(config().backgroundImageURL.has_value());
    settle();
    auto *custom = find<ColorSwatch>(QStringLiteral("customColor.button"));
    EXPECT_TRUE(custom->isMarked());
    EXPECT_TRUE(custom->innerColor().has_value());

    // The registration outlives a tab switch...
    openTab(2);
    dialog()->setCurrentColor(QColor(0, 255, 0));
    EXPECT_EQ(config().customColor, (RgbaColor{0, 1, 0, 1}));
    // ...but not the dialog.
    dialog()->close();
    EXPECT_FALSE(column->colorPanel()->hasRegistration());
    dialog()->setCurrentColor(QColor(255, 0, 0));
    EXPECT_EQ(config().customColor, (RgbaColor{0, 1, 0, 1}));

    // A swatch afterwards clears the custom colour, so the button loses its inner circle.
    openTab(1);
    click(QStringLiteral("magicPreset.0"));
    EXPECT_FALSE(find<ColorSwatch>(QStringLiteral("customColor.button"))->innerColor().has_value());
}

TEST_F(BackgroundTab, GradientStyleAndAngleRow) {
    choose(BackgroundType::gradient);
    EXPECT_TRUE(shown(QStringLiteral("angle.row")));
    auto *angle = find<QSlider>(QStringLiteral("angle.slider"));
    angle->setValue(3); // three steps of 15
    EXPECT_EQ(config().gradientConfig.angle, 45);
    EXPECT_EQ(find<QLabel>(QStringLiteral("angle.label"))->text(), QStringLiteral("45°"));
    angle->setValue(angle->maximum());
    EXPECT_EQ(config().gradientConfig.angle, 360);

    for (GradientStyle style : {GradientStyle::radial, GradientStyle::angular}) {
        click(QStringLiteral("style.") + rawValue(style));
        EXPECT_EQ(config().gradientConfig.style, style);
        EXPECT_FALSE(shown(QStringLiteral("angle.row")));
    }
    click(QStringLiteral("style.linear"));
    EXPECT_TRUE(shown(QStringLiteral("angle.row")));
    EXPECT_EQ(config().gradientConfig.angle, 360); // kept while hidden
}

TEST_F(BackgroundTab, ColourCountAndWells) {
    choose(BackgroundType::gradient);
    edit([](ScreenshotStyleConfig &c) { c.gradientConfig.useThreeColors = true; });
    EXPECT_TRUE(shown(QStringLiteral("color2.well")));
    auto *count = find<QAbstractButton>(QStringLiteral("useThreeColors.button"));
    EXPECT_EQ(count->toolTip(), QStringLiteral("Use 2 colors"));
    EXPECT_EQ(count->property("symbol").toString(), QStringLiteral("3.circle.fill"));
    click(QStringLiteral("useThreeColors.button"));
    EXPECT_FALSE(config().gradientConfig.useThreeColors);
    EXPECT_FALSE(shown(QStringLiteral("color2.well")));
    EXPECT_EQ(count->toolTip(), QStringLiteral("Use 3 colors"));
    EXPECT_EQ(count->property("symbol").toString(), QStringLiteral("2.circle.fill"));

    const QString wells[] = {QStringLiteral("color1.well"), QStringLiteral("color3.well")};
    for (const QString &well : wells) {
        click(well);
        EXPECT_TRUE(dialog()->testOption(QColorDialog::ShowAlphaChannel));
        dialog()->setCurrentColor(QColor(255, 0, 0, 51));
    }
    EXPECT_EQ(config().gradientConfig.color1, RgbaColor::fromQColor(QColor(255, 0, 0, 51)));
    EXPECT_EQ(config().gradientConfig.color3, RgbaColor::fromQColor(QColor(255, 0, 0, 51)));
    // Opening the second well moved the registration: the first keeps its colour afterwards.
    dialog()->setCurrentColor(QColor(0, 0, 255));
    EXPECT_EQ(config().gradientConfig.color1, RgbaColor::fromQColor(QColor(255, 0, 0, 51)));
    EXPECT_EQ(config().gradientConfig.color3, (RgbaColor{0, 0, 1, 1}));
    EXPECT_EQ(config().customColor, RgbaColor::white()); // no other field hears the dialog
}

TEST_F(BackgroundTab, PresetKeepsEffectsAndIsMarked) {
    choose(BackgroundType::gradient);
    edit([](ScreenshotStyleConfig &c) {
        c.gradientConfig.blurAmount = 20;
        c.gradientConfig.saturation = 150;
        c.gradientConfig.noiseAmount = 5;
        c.gradientConfig.brightness = 80;
    });
    EXPECT_TRUE(find<GradientPresetSwatch>(QStringLiteral("gradientPreset.0"))->isSelected());
    const SimpleGradientPreset &surge = gradientPresets()[4];
    ASSERT_EQ(surge.name, QStringLiteral("Midnight Surge"));
    click(QStringLiteral("gradientPreset.4"));
    SimpleGradientConfig expected = surge.config;
    expected.blurAmount = 20;
    expected.saturation = 150;
    expected.noiseAmount = 5;
    expected.brightness = 80;
    EXPECT_EQ(config().gradientConfig, expected);
    EXPECT_EQ(config().selectedGradientPreset, surge);
    EXPECT_TRUE(find<GradientPresetSwatch>(QStringLiteral("gradientPreset.4"))->isSelected());
    EXPECT_FALSE(find<GradientPresetSwatch>(QStringLiteral("gradientPreset.0"))->isSelected());
}

TEST_F(BackgroundTab, RandomizeRunsTheStateCommand) {
    std::deque<double> reals = {0.5, 0.6, 0.7, 0.08, 0.5, 0.6, 0.25, 0.5, 0.65};
    GradientRandomSource source;
    source.uniformReal = [&reals](double, double) {
        const double value = reals.front();
        reals.pop_front();
        return value;
    };
    source.uniformInt = [](int, int) { return 2; };
    model->setGradientRandomSource(source);
    choose(BackgroundType::gradient);
    int changes = 0;
    QObject::connect(model.get(), &ScreenshotEditorViewModel::configChanged, [&changes] { ++changes; });
    click(QStringLiteral("randomize.button"));
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(config().gradientConfig.angle, 90);
    EXPECT_FALSE(config().selectedGradientPreset.has_value());
    EXPECT_FALSE(find<GradientPresetSwatch>(QStringLiteral("gradientPreset.0"))->isSelected());
}

TEST_F(BackgroundTab, WallpapersLoadThenSelect) {
    choose(BackgroundType::image);
    EXPECT_TRUE(shown(QStringLiteral("wallpapers.loading")));
    EXPECT_TRUE(shown(QStringLiteral("importImage.button")));
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QList<WallpaperItem> items;
    for (int i = 0; i < 12; ++i)
        items.append({QUrl::fromLocalFile(QStringLiteral("/tmp/wall%1.png").arg(i)), picture});
    model->mergeWallpapers(items);
    EXPECT_FALSE(shown(QStringLiteral("wallpapers.loading")));
    EXPECT_TRUE(shown(QStringLiteral("wallpaper.11")));
    EXPECT_LE(find(QStringLiteral("wallpapers.scroll"))->height(), 200);

    click(QStringLiteral("wallpaper.3"));
    EXPECT_EQ(model->selectedWallpaperURL(), items[3].url);
    EXPECT_EQ(config().backgroundImageURL, items[3].url);
    EXPECT_TRUE(find<WallpaperThumbnail>(QStringLiteral("wallpaper.3"))->isSelected());
    EXPECT_FALSE(find<WallpaperThumbnail>(QStringLiteral("wallpaper.0"))->isSelected());
}

TEST_F(BackgroundTab, WallpaperGridKeepsItsHeightAcrossTypeChanges) {
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QList<WallpaperItem> items;
    for (int i = 0; i < 4; ++i)
        items.append({QUrl::fromLocalFile(QStringLiteral("/tmp/wall%1.png").arg(i)), picture});
    model->mergeWallpapers(items);
    for (BackgroundType type : {BackgroundType::image, BackgroundType::color, BackgroundType::image}) {
        choose(type);
        settle();
    }
    // Four thumbnails fit one row of this column: one row tall, no scroll bar.
    auto *scroll = find<QScrollArea>(QStringLiteral("wallpapers.scroll"));
    ASSERT_GE(scroll->width(), 4 * 50 + 3 * 6);
    EXPECT_EQ(scroll->height(), 34);
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisibleTo(scroll));
}

TEST_F(BackgroundTab, ImportRunsTheStateCommand) {
    bool asked = false;
    model->setFileChooser([&asked] {
        asked = true;
        return QString();
    });
    choose(BackgroundType::image);
    click(QStringLiteral("importImage.button"));
    EXPECT_TRUE(asked);
}

} // namespace
