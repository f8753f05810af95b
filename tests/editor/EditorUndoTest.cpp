// Undo and redo as the editor offers them: what makes one step, what undo brings back (down to the
// exported pixels), the keys and the toolbar buttons.
#include "TestSupport.h"
#include "editor/EditorToolbar.h"
#include "editor/ScreenshotEditorView.h"
#include "editor/ScreenshotEditorViewModel.h"
#include "editor/StylePreviews.h"
#include "editor/panels/SliderWithDefault.h"
#include "settings/SavedStylesStore.h"
#include "wallpapers/DecodedPictureCache.h"
#include "wallpapers/WallpaperCache.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

using namespace quarlo;

namespace {

struct EditorUndoTest : ::testing::Test {
    void SetUp() override {
        QImage image(120, 80, QImage::Format_RGB32);
        image.fill(QColor(30, 120, 200));
        view = std::make_unique<ScreenshotEditorView>(
            image, savedStyles, EditorServices{wallpapers, pictures, previews}, nullptr, nullptr);
        view->resize(1000, 700);
        view->show();
        settle();
    }
    static void settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    ScreenshotEditorViewModel *model() const { return view->viewModel(); }
    template<typename Change> void edit(Change &&change) {
        ScreenshotStyleConfig config = model()->config();
        change(config);
        model()->setConfig(config);
    }
    void press(int key, Qt::KeyboardModifiers modifiers) {
        QWidget *window = view->window();
        window->activateWindow();
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(test::waitUntil([&] { return QApplication::activeWindow() == window; }, 2000));
        QKeyEvent down(QEvent::KeyPress, key, modifiers);
        QKeyEvent up(QEvent::KeyRelease, key, modifiers);
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
        QApplication::sendEvent(target, &down);
        QApplication::sendEvent(target, &up);
    }
    QToolButton *button(const char *name) const { return view->toolbar()->button(QLatin1String(name)); }

    test::ScratchDir stylesFolder;
    SavedStylesStore savedStyles{stylesFolder.path()};
    DecodedPictureCache pictures;
    StylePreviews previews;
    WallpaperCache wallpapers{WallpaperSources{}};
    std::unique_ptr<ScreenshotEditorView> view;
};

void mouse(QWidget *target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

} // namespace

TEST_F(EditorUndoTest, UndoAfterABackgroundChangeExportsTheSamePixels) {
    const QImage before = model()->renderedImage();
    edit([](ScreenshotStyleConfig &c) { c.backgroundType = BackgroundType::transparent; });
    ASSERT_NE(model()->renderedImage(), before);
    model()->undo();
    EXPECT_EQ(model()->renderedImage(), before);
    model()->redo();
    EXPECT_EQ(model()->config().backgroundType, BackgroundType::transparent);
}

TEST_F(EditorUndoTest, RandomizeIsOneStep) {
    const ScreenshotStyleConfig start = model()->config();
    model()->randomizeGradient();
    ASSERT_FALSE(StyleHistory::sameStyle(model()->config(), start));
    model()->undo();
    EXPECT_TRUE(StyleHistory::sameStyle(model()->config(), start));
    EXPECT_FALSE(model()->canUndo());
}

TEST_F(EditorUndoTest, UndoMarksTheRestoredWallpaperAndKeepsTheZoom) {
    const auto first = QUrl::fromLocalFile(QStringLiteral("/pictures/first.png"));
    const auto second = QUrl::fromLocalFile(QStringLiteral("/pictures/second.png"));
    model()->selectWallpaper({first, QImage()});
    model()->selectWallpaper({second, QImage()});
    model()->zoomIn();
    const double zoom = model()->config().zoom;
    model()->undo();
    EXPECT_EQ(model()->config().backgroundImageURL, first);
    EXPECT_EQ(model()->selectedWallpaperURL(), first);
    EXPECT_EQ(model()->config().zoom, zoom);
}

TEST_F(EditorUndoTest, ASliderDragIsOneStep) {
    // The layout tab holds the padding slider.
    auto *tab = view->findChild<QAbstractButton *>(QStringLiteral("tab.2"));
    ASSERT_NE(tab, nullptr);
    tab->click();
    settle();
    auto *padding = view->findChild<SliderWithDefault *>(QStringLiteral("padding.slider"));
    ASSERT_NE(padding, nullptr);
    QSlider *slider = padding->slider();
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = option.sliderValue = slider->value();
    const QPoint handle =
        slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();

    const double start = model()->config().padding;
    mouse(slider, QEvent::MouseButtonPress, handle, Qt::LeftButton);
    for (int dx = 5; dx <= 40; dx += 5)
        mouse(slider, QEvent::MouseMove, handle + QPoint(dx, 0), Qt::LeftButton);
    mouse(slider, QEvent::MouseButtonRelease, handle + QPoint(40, 0), Qt::NoButton);
    ASSERT_GT(model()->config().padding, start);
    test::waitUntil([] { return false; }, 120); // the step closes a moment after the release

    model()->undo();
    EXPECT_EQ(model()->config().padding, start);
    EXPECT_FALSE(model()->canUndo());
}

TEST_F(EditorUndoTest, KeysAndToolbarButtonsUndoAndRedo) {
    EXPECT_FALSE(button("toolbar.undo")->isEnabled());
    EXPECT_FALSE(button("toolbar.redo")->isEnabled());
    EXPECT_TRUE(button("toolbar.undo")->toolTip().startsWith(QStringLiteral("Undo")));
    EXPECT_TRUE(button("toolbar.redo")->toolTip().startsWith(QStringLiteral("Redo")));

    edit([](ScreenshotStyleConfig &c) { c.padding = 10; });
    edit([](ScreenshotStyleConfig &c) { c.padding = 20; });
    EXPECT_TRUE(button("toolbar.undo")->isEnabled());

    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(model()->config().padding, 10);
    EXPECT_TRUE(button("toolbar.redo")->isEnabled());
    button("toolbar.undo")->click();
    EXPECT_EQ(model()->config().padding, 80);
    EXPECT_FALSE(button("toolbar.undo")->isEnabled());

    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(model()->config().padding, 10);
    press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(model()->config().padding, 20);
    EXPECT_FALSE(button("toolbar.redo")->isEnabled());
    button("toolbar.undo")->click();
    button("toolbar.redo")->click();
    EXPECT_EQ(model()->config().padding, 20);
}
