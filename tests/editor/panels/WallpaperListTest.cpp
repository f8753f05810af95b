// The wallpaper grid's scroll area: exactly as tall as its rows up to 200 points, a scroll bar
// only when the rows need more, and the height kept right across resizes and list changes.
#include "editor/panels/WallpaperList.h"
#include "editor/ScreenshotEditorViewModel.h"
#include "editor/StylePreviews.h"
#include "wallpapers/DecodedPictureCache.h"
#include "wallpapers/WallpaperCache.h"

#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

using namespace quarlo;

namespace {

class WallpaperListTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }

    void reset() {
        host.reset();
        model.reset();
        loaded = 0;
        QImage image(40, 30, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::darkCyan);
        model = std::make_unique<ScreenshotEditorViewModel>(
            image, EditorServices{wallpapers, pictures, previews}, QString());
        host = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(host.get());
        layout->setContentsMargins(0, 0, 0, 0);
        list = new WallpaperList(model.get(), host.get());
        layout->addWidget(list);
        layout->addStretch(1);
    }

    void load(int count) {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QList<WallpaperItem> items;
        for (int i = 0; i < count; ++i)
            items.append({QUrl::fromLocalFile(QStringLiteral("/tmp/wall%1.png").arg(loaded + i)), picture});
        loaded += count;
        model->mergeWallpapers(items);
        settle();
    }
    void showAt(int width) {
        host->resize(width, 600);
        host->show();
        settle();
    }
    static void settle() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // 50-point columns 6 apart, 34-point rows 6 apart.
    static int neededHeight(int count, int width) {
        const int columns = std::max(1, (width + 6) / 56);
        const int rows = (count + columns - 1) / columns;
        return rows * 34 + (rows - 1) * 6;
    }
    QScrollArea *scroll() const {
        return list->findChild<QScrollArea *>(QStringLiteral("wallpapers.scroll"));
    }
    bool barShown() const { return scroll()->verticalScrollBar()->isVisibleTo(scroll()); }
    void expectFits(int count, int width) {
        const int needed = neededHeight(count, width);
        SCOPED_TRACE(testing::Message() << count << " wallpapers at width " << width);
        ASSERT_EQ(list->width(), width);
        EXPECT_EQ(scroll()->height(), std::min(200, needed));
        EXPECT_EQ(barShown(), needed > 200);
        // Scrolling reaches the last row and no further.
        const int gridHeight = neededHeight(count, scroll()->viewport()->width());
        EXPECT_EQ(scroll()->widget()->height(), gridHeight);
        EXPECT_EQ(scroll()->verticalScrollBar()->maximum(), needed > 200 ? gridHeight - 200 : 0);
    }

    DecodedPictureCache pictures;
    StylePreviews previews;

    WallpaperCache wallpapers{WallpaperSources{}};
    std::unique_ptr<ScreenshotEditorViewModel> model;
    std::unique_ptr<QWidget> host;
    WallpaperList *list = nullptr;
    int loaded = 0;
};

TEST_F(WallpaperListTest, HeightIsTheRowsUpToTheLimit) {
    struct Case {
        int count;
        int width;
    };
    // One row at a width where a scroll bar would take a column away; two rows; three columns;
    // just under the limit; over it.
    for (const Case &c :
         {Case{5, 284}, Case{5, 230}, Case{12, 170}, Case{25, 284}, Case{30, 284}, Case{20, 170}}) {
        reset();
        showAt(c.width);
        load(c.count);
        expectFits(c.count, c.width);
    }
}

TEST_F(WallpaperListTest, BuiltBeforeItIsLaidOut) {
    // The list filled while its column has no width yet, as when the editor first opens.
    load(4);
    showAt(284);
    expectFits(4, 284);
}

TEST_F(WallpaperListTest, FollowsResizesBothWays) {
    showAt(284);
    load(5);
    expectFits(5, 284);
    for (int width : {170, 284, 230, 284}) {
        showAt(width);
        expectFits(5, width);
    }
    load(30); // now taller than the limit at any of these widths
    for (int width : {284, 170, 284}) {
        showAt(width);
        expectFits(35, width);
    }
}

TEST_F(WallpaperListTest, FollowsTheList) {
    showAt(284);
    load(5);
    expectFits(5, 284);
    load(1);
    expectFits(6, 284);
    load(24);
    expectFits(30, 284);
}

} // namespace
