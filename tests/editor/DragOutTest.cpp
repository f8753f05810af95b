// Dragging the finished picture out: the data offered, the toolbar's handle, and Ctrl on the canvas.
#include "editor/DragOut.h"
#include "TestSupport.h"
#include "editor/EditorCanvas.h"
#include "editor/EditorToolbar.h"
#include "editor/ScreenshotEditorView.h"
#include "editor/ScreenshotEditorViewModel.h"
#include "editor/StylePreviews.h"
#include "settings/SavedStylesStore.h"
#include "wallpapers/DecodedPictureCache.h"
#include "wallpapers/WallpaperCache.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

using namespace quarlo;

namespace {
void mouse(QWidget *target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), Qt::LeftButton, buttons,
                      modifiers);
    QApplication::sendEvent(target, &event);
}
} // namespace

TEST(DragOut, OffersThePngAndTheUrlOfTheSameFile) {
    QImage rendered(40, 30, QImage::Format_ARGB32_Premultiplied);
    rendered.fill(QColor(10, 20, 30, 128));
    std::unique_ptr<QMimeData> mime(DragOut::mimeData(rendered, QStringLiteral("Screenshot drag")));
    ASSERT_TRUE(mime);
    const QByteArray png = mime->data(QStringLiteral("image/png"));
    EXPECT_TRUE(png.startsWith("\x89PNG"));
    EXPECT_EQ(QImage::fromData(png).size(), QSize(40, 30));
    ASSERT_EQ(mime->urls().size(), 1);
    const QString path = mime->urls().first().toLocalFile();
    EXPECT_TRUE(path.endsWith(QStringLiteral("/Screenshot drag.png")));
    EXPECT_EQ(test::readAll(path), png);
    // In this run's private folder.
    EXPECT_EQ(QFile(QFileInfo(path).absolutePath()).permissions() &
                  (QFileDevice::ReadOther | QFileDevice::ReadGroup | QFileDevice::ExeOther),
              0);
    EXPECT_EQ(DragOut::mimeData(QImage(), QStringLiteral("Screenshot drag")), nullptr);
}

TEST(DragOut, TheToolbarHandleStartsADragOnlyOnceMovedFarEnough) {
    EditorToolbar toolbar;
    toolbar.resize(1200, EditorToolbar::barHeight);
    toolbar.show();
    int started = 0;
    QObject::connect(&toolbar, &EditorToolbar::dragOutStarted, [&started] { ++started; });
    QToolButton *handle = toolbar.button(QStringLiteral("toolbar.dragOut"));
    ASSERT_NE(handle, nullptr);
    EXPECT_FALSE(handle->toolTip().isEmpty());
    const QPoint centre = handle->rect().center();
    mouse(handle, QEvent::MouseButtonPress, centre, Qt::LeftButton);
    mouse(handle, QEvent::MouseButtonRelease, centre, Qt::NoButton); // a click is no drag
    EXPECT_EQ(started, 0);
    mouse(handle, QEvent::MouseButtonPress, centre, Qt::LeftButton);
    mouse(handle, QEvent::MouseMove, centre + QPoint(1, 0), Qt::LeftButton);
    EXPECT_EQ(started, 0);
    mouse(handle, QEvent::MouseMove, centre + QPoint(QApplication::startDragDistance() + 2, 0),
          Qt::LeftButton);
    EXPECT_EQ(started, 1);
    mouse(handle, QEvent::MouseMove, centre + QPoint(40, 0), Qt::LeftButton);
    EXPECT_EQ(started, 1);
}

TEST(DragOut, ACtrlPressOnTheCanvasMovesNeitherTheScreenshotNorThePan) {
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::gray);
    const test::ScratchDir stylesFolder;
    SavedStylesStore savedStyles(stylesFolder.path());
    DecodedPictureCache pictures;
    StylePreviews previews;
    WallpaperCache wallpapers(WallpaperSources{});
    ScreenshotEditorView view(image, savedStyles, EditorServices{wallpapers, pictures, previews}, nullptr,
                              nullptr);
    view.resize(1000, 700);
    view.show();
    QCoreApplication::processEvents();
    EditorCanvas *canvas = view.canvas();
    const QPoint centre = canvas->compositionRect().center().toPoint();
    mouse(canvas, QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_FALSE(canvas->isDraggingScreenshot());
    mouse(canvas, QEvent::MouseButtonRelease, centre, Qt::NoButton, Qt::ControlModifier);
    EXPECT_EQ(view.viewModel()->config().screenshotOffset, SizeD{});
    // Without Ctrl the same press takes the screenshot.
    mouse(canvas, QEvent::MouseButtonPress, centre, Qt::LeftButton);
    EXPECT_TRUE(canvas->isDraggingScreenshot());
    mouse(canvas, QEvent::MouseButtonRelease, centre, Qt::NoButton);
}
