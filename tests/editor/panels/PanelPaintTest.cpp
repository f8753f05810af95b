// Every tab paints in every record state it has (and, with QUARLO_PANEL_SNAPSHOTS=<folder>,
// leaves a PNG per state there for a look by eye).
#include "PanelFixture.h"

#include "TestSupport.h"
#include "editor/EditorPalette.h"
#include "style/PresetCatalogues.h"

#include <QDir>
#include <QPalette>

using namespace quarlo;

namespace {

class PanelPaint : public PanelFixture {
protected:
    void snapshot(const QString &name) {
        // Let slide animations finish and nested layouts settle.
        test::waitUntil([] { return false; }, 250);
        settle();
        const QImage image = column->grab().toImage();
        ASSERT_FALSE(image.isNull()) << name.toStdString();
        EXPECT_EQ(image.width(), StylePanelColumn::columnWidth * int(image.devicePixelRatio()));
        const QString folder = qEnvironmentVariable("QUARLO_PANEL_SNAPSHOTS");
        if (!folder.isEmpty())
            image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
    }
};

TEST_F(PanelPaint, EveryTabAndState) {
    column->setPalette(EditorPalette::dark());
    column->setAutoFillBackground(true);

    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(QColor(90, 120, 200));
    QList<WallpaperItem> items;
    for (int i = 0; i < 9; ++i)
        items.append({QUrl::fromLocalFile(QStringLiteral("/tmp/w%1.png").arg(i)), picture});

    for (BackgroundType type : allCases<BackgroundType>()) {
        edit([type](ScreenshotStyleConfig &c) { c.backgroundType = type; });
        snapshot(QStringLiteral("background-") + rawValue(type));
    }
    model->mergeWallpapers(items);
    model->selectWallpaper(items[2]);
    snapshot(QStringLiteral("background-image-wallpapers"));

    openTab(0);
    for (MockupStyle style : allCases<MockupStyle>()) {
        edit([style](ScreenshotStyleConfig &c) { c.mockupStyle = style; });
        snapshot(QStringLiteral("appearance-") + rawValue(style));
    }

    openTab(2);
    snapshot(QStringLiteral("layout"));
    click(QStringLiteral("socialPresets.toggle"));
    click(QStringLiteral("socialPreset.Twitter.Tweet"));
    snapshot(QStringLiteral("layout-preset"));
}

} // namespace
