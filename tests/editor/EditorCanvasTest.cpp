#include "editor/EditorCanvas.h"
#include "TestSupport.h"
#include "editor/EditorToolbar.h"
#include "editor/ScreenshotEditorView.h"
#include "editor/ScreenshotEditorViewModel.h"
#include "editor/StylePreviews.h"
#include "editor/panels/StylePanelColumn.h"
#include "render/CanvasGeometry.h"
#include "settings/SavedStylesStore.h"
#include "style/PresetCatalogues.h"
#include "wallpapers/DecodedPictureCache.h"
#include "wallpapers/WallpaperCache.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QUrl>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <memory>

using namespace quarlo;

namespace {

struct EditorCanvasTest : ::testing::Test {
    void SetUp() override {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(QColor(200, 120, 30));
        view = std::make_unique<ScreenshotEditorView>(
            image, savedStyles, EditorServices{wallpapers, pictures, previews}, nullptr, nullptr);
        view->resize(1200, 800);
        view->show();
        model = view->viewModel();
        canvas = view->canvas();
        settle();
    }

    // Lets the deferred fits run.
    static void settle() {
        QElapsedTimer timer;
        timer.start();
        test::waitUntil([&] { return timer.elapsed() > ScreenshotEditorViewModel::fitDelayMs + 80; });
    }

    void mouse(QEvent::Type type, QPointF position, Qt::MouseButtons buttons = Qt::LeftButton) {
        QMouseEvent event(type, position, canvas->mapToGlobal(position), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(canvas, &event);
    }
    void drag(QPointF from, QPointF to, bool release = true) {
        mouse(QEvent::MouseButtonPress, from);
        const QPointF step = (to - from) / 4;
        for (int i = 1; i <= 4; ++i)
            mouse(QEvent::MouseMove, from + step * i);
        if (release)
            mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }
    QPointF screenshotCentre() const { return canvas->compositionRect().center(); }
    // A point of the canvas's padding, outside the screenshot.
    QPointF paddingPoint() const { return canvas->compositionRect().topLeft() + QPointF(5, 5); }
    void setStyle(const std::function<void(ScreenshotStyleConfig &)> &change) {
        ScreenshotStyleConfig style = model->config();
        change(style);
        model->setConfig(style);
    }

    test::ScratchDir stylesFolder;
    SavedStylesStore savedStyles{stylesFolder.path()};
    DecodedPictureCache pictures;
    StylePreviews previews;
    WallpaperCache wallpapers{WallpaperSources{}};
    std::unique_ptr<ScreenshotEditorView> view;
    ScreenshotEditorViewModel *model = nullptr;
    EditorCanvas *canvas = nullptr;
};

} // namespace

TEST_F(EditorCanvasTest, FitsAndCentresTheCompositionBesideTheColumnAndBelowTheToolbar) {
    EXPECT_EQ(model->canvasSize(), (SizeD{1200, 800}));
    EXPECT_DOUBLE_EQ(model->config().zoom, 100); // 560 x 460 fits in 816 x 740
    EXPECT_EQ(canvas->compositionRect().center(), QPointF(600 + 150, 400 + 22));
    view->setColumnVisible(false, false);
    EXPECT_EQ(canvas->compositionRect().center(), QPointF(750, 422));
    view->setColumnVisible(true, false);

    // A social size and a frame are part of the canvas the fit shows whole, clear of the column
    // and the toolbar strip.
    for (const char *preset : {"Instagram/Post", "", "Twitter/Tweet"}) {
        setStyle([&](ScreenshotStyleConfig &s) {
            s.selectedSocialPreset.reset();
            for (const SocialMediaPreset &p : socialMediaPresets())
                if (p.platform + u'/' + p.name == QString::fromUtf8(preset))
                    s.selectedSocialPreset = p;
            s.mockupStyle = *preset ? MockupStyle::defaultStyle : MockupStyle::border;
            s.mockupBorderSize = 10;
            s.padding = 200;
        });
        model->zoomToFit();
        // Waits for the fit itself: a fixed pause is too short on a loaded sanitizer build.
        test::waitUntil([&] { return model->config().zoom < 100; });
        const QRectF shown = canvas->compositionRect();
        SCOPED_TRACE(preset);
        EXPECT_LT(model->config().zoom, 100);
        EXPECT_GE(shown.top(), EditorToolbar::barHeight);
        EXPECT_LE(shown.bottom(), 800);
        EXPECT_GE(shown.left(), StylePanelColumn::columnWidth);
        EXPECT_LE(shown.right(), 1200);
    }
}

TEST_F(EditorCanvasTest, PanStartsAfterTenPoints) {
    // Taken once: the composition (and so its padding) moves with the pan.
    const QPointF start = paddingPoint();
    drag(start, start + QPointF(6, 6)); // 8.5 points: no pan
    EXPECT_EQ(model->lastOffset(), SizeD());
    EXPECT_EQ(model->offset(), SizeD());

    drag(start, start + QPointF(40, -20), false);
    EXPECT_EQ(model->offset(), (SizeD{40, -20}));
    mouse(QEvent::MouseButtonRelease, start + QPointF(40, -20), Qt::NoButton);
    EXPECT_EQ(model->offset(), SizeD());
    EXPECT_EQ(model->lastOffset(), (SizeD{40, -20}));
    EXPECT_EQ(model->config().screenshotOffset, SizeD());
}

TEST_F(EditorCanvasTest, ScreenshotDragWinsOverPanAndStoresTheOffsetAtTheEnd) {
    setStyle([](ScreenshotStyleConfig &s) { s.zoom = 50; });
    const QPointF start = screenshotCentre();
    drag(start, start + QPointF(30, 20), false);
    EXPECT_TRUE(canvas->isDraggingScreenshot());
    EXPECT_EQ(canvas->dragOffset(), (SizeD{60, 40}));     // screen points / zoom: follows the pointer
    EXPECT_EQ(model->config().screenshotOffset, SizeD()); // unchanged while dragging
    EXPECT_EQ(model->offset(), SizeD());
    mouse(QEvent::MouseButtonRelease, start + QPointF(30, 20), Qt::NoButton);
    EXPECT_FALSE(canvas->isDraggingScreenshot());
    EXPECT_EQ(canvas->dragOffset(), SizeD());
    EXPECT_EQ(model->config().screenshotOffset, (SizeD{60, 40}));
    EXPECT_EQ(model->lastOffset(), SizeD());

    // A press without movement reports the unchanged offset.
    drag(screenshotCentre(), screenshotCentre());
    EXPECT_EQ(model->config().screenshotOffset, (SizeD{60, 40}));
}

TEST_F(EditorCanvasTest, ChangingTheFrameDropsADragInProgress) {
    const QPointF start = screenshotCentre();
    drag(start, start + QPointF(25, 0), false);
    ASSERT_TRUE(canvas->isDraggingScreenshot());
    setStyle([](ScreenshotStyleConfig &s) { s.mockupStyle = MockupStyle::border; });
    EXPECT_FALSE(canvas->isDraggingScreenshot());
    mouse(QEvent::MouseButtonRelease, start + QPointF(25, 0), Qt::NoButton);
    EXPECT_EQ(model->config().screenshotOffset, SizeD());
}

TEST_F(EditorCanvasTest, ChangingTheFrameKeepsThePreviousFrameUntilThePictureIsBack) {
    test::ScratchDir dir;
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(QColor(20, 160, 60));
    ASSERT_TRUE(picture.save(dir.file(QStringLiteral("green.png")), "PNG"));
    setStyle([&](ScreenshotStyleConfig &s) {
        s.backgroundType = BackgroundType::image;
        s.backgroundImageURL = QUrl::fromLocalFile(dir.file(QStringLiteral("green.png")));
        s.selectedMagicPreset.reset();
        s.customColor = {1, 1, 1, 1};
    });
    ASSERT_TRUE(test::waitUntil([&] { return canvas->loadedBackgroundImage().has_value(); }, 5000));
    const QImage before = canvas->frame(1);
    EXPECT_EQ(before.pixelColor(10, before.height() / 2), QColor(20, 160, 60));

    // The new style loads the picture again; meanwhile the old frame, never the white fallback.
    // (A picture still decoded comes back at once: let it go so that the load takes its time.)
    pictures.clear();
    setStyle([](ScreenshotStyleConfig &s) { s.mockupStyle = MockupStyle::border; });
    EXPECT_TRUE(canvas->isHoldingFrame());
    EXPECT_EQ(canvas->frame(1), before);
    ASSERT_TRUE(test::waitUntil([&] { return !canvas->isHoldingFrame(); }, EditorCanvas::heldFrameMs + 500));
    ASSERT_TRUE(canvas->loadedBackgroundImage().has_value());
    const QImage after = canvas->frame(1);
    EXPECT_NE(after.size(), before.size()); // the border frame's allowance
    EXPECT_EQ(after.pixelColor(10, after.height() / 2), QColor(20, 160, 60));

    // With the picture still decoded, the new frame shows it at once.
    setStyle([](ScreenshotStyleConfig &s) { s.mockupStyle = MockupStyle::defaultStyle; });
    EXPECT_FALSE(canvas->isHoldingFrame());
    ASSERT_TRUE(canvas->loadedBackgroundImage().has_value());
    const QImage again = canvas->frame(1);
    EXPECT_EQ(again.size(), before.size());
    EXPECT_EQ(again.pixelColor(10, again.height() / 2), QColor(20, 160, 60));
    setStyle([](ScreenshotStyleConfig &s) { s.mockupStyle = MockupStyle::border; });

    // Without a picture on screen there is nothing to hold.
    setStyle([](ScreenshotStyleConfig &s) { s.backgroundType = BackgroundType::color; });
    setStyle([](ScreenshotStyleConfig &s) { s.mockupStyle = MockupStyle::defaultStyle; });
    EXPECT_FALSE(canvas->isHoldingFrame());
}

TEST_F(EditorCanvasTest, CtrlWheelAndPinchZoomThroughMagnify) {
    QWheelEvent wheel(QPointF(600, 400), canvas->mapToGlobal(QPointF(600, 400)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas, &wheel);
    EXPECT_NEAR(model->config().zoom, 110, 1e-9);
    QWheelEvent plain(QPointF(600, 400), canvas->mapToGlobal(QPointF(600, 400)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas, &plain);
    EXPECT_NEAR(model->config().zoom, 110, 1e-9);

    auto gesture = [&](Qt::NativeGestureType type, double value) {
        QNativeGestureEvent event(type, QPointingDevice::primaryPointingDevice(), 2, QPointF(600, 400),
                                  QPointF(600, 400), canvas->mapToGlobal(QPointF(600, 400)), value,
                                  QPointF());
        QApplication::sendEvent(canvas, &event);
    };
    setStyle([](ScreenshotStyleConfig &s) { s.zoom = 100; });
    gesture(Qt::BeginNativeGesture, 0);
    gesture(Qt::ZoomNativeGesture, 0.005); // below the 0.01 threshold
    EXPECT_DOUBLE_EQ(model->config().zoom, 100);
    gesture(Qt::ZoomNativeGesture, 0.1);
    EXPECT_NEAR(model->config().zoom, 100 * 1.005 * 1.1, 1e-9);
    gesture(Qt::EndNativeGesture, 0);
}

TEST_F(EditorCanvasTest, LoadsTheBackgroundPictureAndKeepsOnlyTheCurrentOne) {
    if (!model->config().backgroundImageURL)
        GTEST_SKIP() << "default background not installed";
    ASSERT_TRUE(test::waitUntil([&] { return canvas->loadedBackgroundImage().has_value(); }));

    test::ScratchDir dir;
    QImage other(64, 64, QImage::Format_RGB32);
    other.fill(Qt::green);
    other.save(dir.file("other.png"));
    const QUrl otherURL = QUrl::fromLocalFile(dir.file("other.png"));
    setStyle([&](ScreenshotStyleConfig &s) { s.backgroundImageURL = otherURL; });
    EXPECT_FALSE(canvas->loadedBackgroundImage().has_value()); // dropped at once
    // Switch away before the load lands: its result must not be kept for another picture.
    setStyle(
        [&](ScreenshotStyleConfig &s) { s.backgroundImageURL = QUrl::fromLocalFile(dir.file("none.png")); });
    QElapsedTimer timer;
    timer.start();
    test::waitUntil([&] { return timer.elapsed() > 300; });
    EXPECT_FALSE(canvas->loadedBackgroundImage().has_value());
    setStyle([&](ScreenshotStyleConfig &s) { s.backgroundImageURL = otherURL; });
    ASSERT_TRUE(test::waitUntil([&] { return canvas->loadedBackgroundImage().has_value(); }));
    EXPECT_EQ(canvas->loadedBackgroundImage()->size(), QSize(64, 64));
}

TEST_F(EditorCanvasTest, ScreenshotChangesRedrawOnlyTheScreenshotLayer) {
    setStyle([](ScreenshotStyleConfig &s) { s.backgroundType = BackgroundType::gradient; });
    const QImage first = canvas->frame(1);
    ASSERT_FALSE(first.isNull());
    const auto before = canvas->compositor().backgroundCache().counts();
    setStyle([](ScreenshotStyleConfig &s) {
        s.rotation = 30;
        s.rotationY = 20;
        s.scale = 0.8;
    });
    const QImage second = canvas->frame(1);
    EXPECT_EQ(canvas->compositor().backgroundCache().counts(), before);
    EXPECT_NE(first, second);
    // An unchanged state reuses the frame.
    EXPECT_EQ(canvas->frame(1).cacheKey(), second.cacheKey());
    // The frame is drawn at zoom x device pixel ratio.
    const QSizeF points = CanvasGeometry::compositionSize(model->config(), model->imagePointSize());
    EXPECT_EQ(canvas->frame(2).size(), (points * 2 * model->config().zoom / 100).toSize());
}
