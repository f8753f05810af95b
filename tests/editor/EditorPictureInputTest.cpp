// Other pictures into an open editor: dropped files, Ctrl+V, and "Edit Last Capture".
#include "TestSupport.h"
#include "editor/KeptPicture.h"
#include "editor/PictureFromMime.h"
#include "editor/ScreenshotEditorView.h"
#include "editor/ScreenshotEditorViewModel.h"
#include "editor/ScreenshotEditorWindow.h"
#include "editor/StylePreviews.h"
#include "settings/SavedStylesStore.h"
#include "wallpapers/DecodedPictureCache.h"
#include "wallpapers/WallpaperCache.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

using namespace quarlo;

namespace {

QImage solid(int w, int h, QColor color) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

struct EditorPictureInputTest : ::testing::Test {
    void SetUp() override {
        view = std::make_unique<ScreenshotEditorView>(solid(200, 100, Qt::blue), savedStyles,
                                                      EditorServices{wallpapers, pictures, previews}, nullptr,
                                                      nullptr);
        view->resize(1000, 700);
        view->show();
        QCoreApplication::processEvents();
    }
    ScreenshotEditorViewModel *model() const { return view->viewModel(); }
    // A drop at the view's centre; true when it was taken.
    bool drop(QMimeData *mime) {
        const QPointF at(500, 350);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.get(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.get(), &dropped);
        return dropped.isAccepted();
    }

    test::ScratchDir dir;
    SavedStylesStore savedStyles{dir.path()};
    DecodedPictureCache pictures;
    StylePreviews previews;
    WallpaperCache wallpapers{WallpaperSources{}};
    std::unique_ptr<ScreenshotEditorView> view;
};

} // namespace

TEST_F(EditorPictureInputTest, ADroppedPictureFileReplacesTheScreenshotAndKeepsTheStyle) {
    ScreenshotStyleConfig style = model()->config();
    style.padding = 33;
    model()->setConfig(style);
    const QString path = dir.file("dropped.png");
    ASSERT_TRUE(solid(64, 48, Qt::green).save(path));
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(dir.file("missing.png")), QUrl::fromLocalFile(path)});
    EXPECT_TRUE(drop(&mime));
    EXPECT_EQ(model()->originalImage().size(), QSize(64, 48));
    EXPECT_EQ(model()->config().padding, 33);
}

TEST_F(EditorPictureInputTest, DropsWithoutAPictureAreRefused) {
    const QString text = dir.file("notes.txt");
    test::writeAll(text, "hello");
    QMimeData notes;
    notes.setUrls({QUrl::fromLocalFile(text)});
    EXPECT_FALSE(drop(&notes)); // accepted as a file, but no picture: nothing changes
    QMimeData remote;
    remote.setUrls({QUrl(QStringLiteral("https://example.org/a.png"))});
    EXPECT_FALSE(drop(&remote));
    QMimeData plain;
    plain.setText(QStringLiteral("just text"));
    EXPECT_FALSE(drop(&plain));
    EXPECT_EQ(model()->originalImage().size(), QSize(200, 100));
}

TEST_F(EditorPictureInputTest, CtrlVPastesTheClipboardsPicture) {
    QGuiApplication::clipboard()->setText(QStringLiteral("no picture"));
    EXPECT_FALSE(view->pasteImage());
    EXPECT_EQ(model()->originalImage().size(), QSize(200, 100));
    QGuiApplication::clipboard()->setImage(solid(30, 20, Qt::yellow));
    QWidget *window = view->window();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(test::waitUntil([&] { return QApplication::activeWindow() == window; }, 2000));
    QKeyEvent down(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : window, &down);
    EXPECT_EQ(model()->originalImage().size(), QSize(30, 20));
    EXPECT_EQ(model()->originalImage().pixelColor(3, 3), QColor(Qt::yellow));
}

TEST(EditLastCapture, ReopensTheLastPictureWithTheStyleItLastHad) {
    const test::ScratchDir dir;
    SavedStylesStore savedStyles(dir.path());
    WallpaperCache wallpapers(WallpaperSources{});
    ScreenshotEditorWindow editors(savedStyles, wallpapers);
    editors.setLastCapture(solid(90, 60, Qt::cyan));
    ASSERT_TRUE(editors.hasLastCapture());
    editors.editLastCapture();
    ASSERT_NE(editors.editorView(), nullptr);
    ScreenshotEditorViewModel *model = editors.editorView()->viewModel();
    EXPECT_EQ(model->originalImage().size(), QSize(90, 60));
    ScreenshotStyleConfig style = model->config();
    style.padding = 12;
    style.rotation = 90;
    model->setConfig(style);
    editors.closeEditor();

    editors.editLastCapture();
    ASSERT_NE(editors.editorView(), nullptr);
    EXPECT_EQ(editors.editorView()->viewModel()->originalImage().size(), QSize(90, 60));
    EXPECT_EQ(editors.editorView()->viewModel()->config().padding, 12);
    EXPECT_EQ(editors.editorView()->viewModel()->config().rotation, 90);
    editors.closeEditor();

    // A new capture starts over with the style new captures get.
    editors.setLastCapture(solid(40, 30, Qt::red));
    editors.editLastCapture();
    EXPECT_EQ(editors.editorView()->viewModel()->originalImage().size(), QSize(40, 30));
    EXPECT_EQ(editors.editorView()->viewModel()->config().rotation, 0);
    editors.closeEditor();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(PictureFromMime, PrefersALocalPictureFileOverImageData) {
    test::ScratchDir dir;
    const QString path = dir.file("file.png");
    ASSERT_TRUE(solid(7, 5, Qt::black).save(path));
    QMimeData both;
    both.setImageData(solid(3, 3, Qt::white));
    both.setUrls({QUrl::fromLocalFile(path)});
    ASSERT_TRUE(pictureFromMimeData(&both));
    EXPECT_EQ(pictureFromMimeData(&both)->size(), QSize(7, 5));
    QMimeData data;
    data.setImageData(solid(3, 3, Qt::white));
    EXPECT_EQ(pictureFromMimeData(&data)->size(), QSize(3, 3));
    EXPECT_FALSE(pictureFromMimeData(nullptr));
}

TEST(KeptPicture, GivesBackTheSamePicturePixelFormatAndRatio) {
    QImage opaque(120, 80, QImage::Format_RGB32);
    QImage translucent(64, 40, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x)
            opaque.setPixelColor(x, y, QColor(x * 2, y * 3, (x + y) % 256));
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 64; ++x)
            translucent.setPixelColor(x, y, QColor(x * 4, 255 - y * 6, 90, x * 4));
    QImage hiDpi = opaque.copy();
    hiDpi.setDevicePixelRatio(2);
    for (const QImage &picture : {opaque, translucent, hiDpi}) {
        const KeptPicture kept(picture);
        ASSERT_FALSE(kept.isNull());
        EXPECT_TRUE(kept.holds(picture));
        const QImage back = kept.picture();
        EXPECT_EQ(back.format(), picture.format());
        EXPECT_EQ(back.devicePixelRatio(), picture.devicePixelRatio());
        EXPECT_EQ(back, picture);
        // The decoded copy counts as the kept picture too: keeping it again encodes nothing.
        EXPECT_TRUE(kept.holds(back));
        EXPECT_FALSE(kept.holds(picture.copy()));
    }
    EXPECT_TRUE(KeptPicture(QImage()).isNull());
    EXPECT_TRUE(KeptPicture(QImage()).picture().isNull());
}
