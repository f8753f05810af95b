#include "editor/EditorWindow.h"
#include "TestSupport.h"
#include "core/Localization.h"
#include "editor/EditorCanvas.h"
#include "editor/EditorToolbar.h"
#include "editor/EditorWindowGeometry.h"
#include "editor/ScreenshotEditorView.h"
#include "editor/ScreenshotEditorViewModel.h"
#include "editor/ScreenshotEditorWindow.h"
#include "editor/panels/ColorPanel.h"
#include "editor/panels/StylePanelColumn.h"
#include "feedback/ToastManager.h"
#include "feedback/ToastWindow.h"
#include "platform/SystemClipboardImage.h"
#include "render/PngEncoder.h"
#include "settings/SavedStylesStore.h"
#include "wallpapers/WallpaperCache.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QWindow>
#include <gtest/gtest.h>

using namespace quarlo;

namespace {

QImage capture(int w = 200, int h = 100) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(30, 120, 200));
    return image;
}

struct EditorWindowTest : ::testing::Test {
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::English));
        installTranslations();
    }
    void TearDown() override {
        controller().closeEditor();
        QApplication::processEvents();
    }
    ScreenshotEditorWindow &controller() { return editors; }
    // Opens an editor the way the toast's Edit does.
    void edit(const QImage &image) {
        if (controller().editorWindow())
            controller().closeEditorWindow();
        controller().setClosing(false);
        controller().showEditor(image);
    }
    SystemClipboardImage clipboard{[](const QImage &image) { return encodePng(image); }};
    ToastManager toasts;
    test::ScratchDir stylesFolder;
    SavedStylesStore savedStyles{stylesFolder.path()};
    WallpaperCache wallpapers{WallpaperSources{}};
    ScreenshotEditorWindow editors{savedStyles, wallpapers, &clipboard, &toasts};
};

QWidget *visibleTopLevelTitled(const QString &title) {
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowTitle() == title)
            return widget;
    }
    return nullptr;
}

} // namespace

TEST(EditorWindowGeometry, NinetyPercentOfTheScreenCappedAndCentred) {
    struct Row {
        std::optional<QRect> screen;
        QRect content;
    } rows[] = {
        {QRect(0, 0, 1920, 1080), QRect(160, 54, 1600, 972)},
        {QRect(0, 0, 1280, 800), QRect(64, 40, 1152, 720)},
        {QRect(0, 0, 3840, 2160), QRect(1120, 580, 1600, 1000)},
        {QRect(1920, 0, 1280, 800), QRect(1984, 40, 1152, 720)}, // second monitor
        {std::nullopt, QRect(0, 0, 1200, 800)},
    };
    for (const Row &r : rows)
        EXPECT_EQ(EditorWindowGeometry::contentRect(r.screen), r.content);
}

TEST_F(EditorWindowTest, ShowEditorOpensOneDarkCentredWindowOnTheBackgroundTab) {
    edit(capture());
    EditorWindow *window = controller().editorWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->minimumSize(), QSize(800, 600));
    EXPECT_FALSE(window->testAttribute(Qt::WA_QuitOnClose));
    EXPECT_LT(window->palette().color(QPalette::Window).lightness(), 80);
    const QRect expected = EditorWindowGeometry::contentRect(QApplication::primaryScreen()->geometry());
    EXPECT_EQ(window->size(), expected.size().expandedTo(QSize(800, 600)));
    ScreenshotEditorView *view = controller().editorView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->selectedTab(), 1);
    EXPECT_TRUE(view->isColumnVisible());
    EXPECT_EQ(view->viewModel()->originalImage().size(), QSize(200, 100));
}

TEST_F(EditorWindowTest, EditReplacesTheOpenEditor) {
    edit(capture(200, 100));
    QPointer<EditorWindow> first = controller().editorWindow();
    edit(capture(300, 150));
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(controller().editorView(), nullptr);
    EXPECT_EQ(controller().editorView()->viewModel()->originalImage().size(), QSize(300, 150));
}

TEST_F(EditorWindowTest, ShowEditorAloneAlsoReplacesTheOpenEditor) {
    controller().showEditor(capture(200, 100));
    QPointer<EditorWindow> first = controller().editorWindow();
    controller().showEditor(capture(300, 150));
    EXPECT_FALSE(first->isVisible());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(controller().editorWindow(), nullptr);
    EXPECT_TRUE(controller().editorWindow()->isVisible());
    EXPECT_EQ(controller().editorView()->viewModel()->originalImage().size(), QSize(300, 150));
}

TEST_F(EditorWindowTest, CloseButtonHidesAndReleasesTheEditor) {
    edit(capture());
    QPointer<EditorWindow> window = controller().editorWindow();
    QPointer<ScreenshotEditorView> view = controller().editorView();
    EXPECT_FALSE(window->close()); // the controller tears it down instead
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(controller().editorWindow(), nullptr);
    EXPECT_FALSE(controller().isClosing());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(view.isNull());
    controller().closeEditor(); // nothing left to close: no effect
    edit(capture());
    EXPECT_NE(controller().editorWindow(), nullptr);
}

TEST_F(EditorWindowTest, DestroyingTheControllerTakesItsEditorAlong) {
    QPointer<EditorWindow> window;
    {
        ScreenshotEditorWindow own(savedStyles, wallpapers);
        own.showEditor(capture());
        window = own.editorWindow();
        ASSERT_TRUE(window);
    }
    EXPECT_TRUE(window.isNull()) << "the editor uses the stores that go with the controller";
}

TEST_F(EditorWindowTest, ToolbarHoldsItsItemsInOrder) {
    edit(capture());
    EditorToolbar *toolbar = controller().editorView()->toolbar();
    const char *order[] = {"toolbar.sidebar", "toolbar.zoomIn", "toolbar.zoomOut",
                           "toolbar.reset",   "toolbar.share",  "toolbar.copy"};
    int lastX = -1;
    for (const char *name : order) {
        QToolButton *button = toolbar->button(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_FALSE(button->icon().isNull()) << name;
        EXPECT_GT(button->x(), lastX) << name;
        lastX = button->x();
    }
    EXPECT_EQ(toolbar->button("toolbar.zoomIn")->toolTip(), "Zoom In");
    EXPECT_EQ(toolbar->button("toolbar.zoomOut")->toolTip(), "Zoom Out");
    EXPECT_EQ(toolbar->button("toolbar.reset")->toolTip(), "Reset Disposition");
    EXPECT_EQ(toolbar->button("toolbar.copy")->text(), "Copy");
    QMenu *share = toolbar->button("toolbar.share")->menu();
    ASSERT_NE(share, nullptr);
    ASSERT_EQ(share->actions().size(), 2);
    EXPECT_EQ(share->actions()[0]->text(), "Save As…");
    EXPECT_EQ(share->actions()[1]->text(), "Open With…");
}

TEST_F(EditorWindowTest, ShareButtonStaysDarkWhileItsMenuIsOpen) {
    edit(capture());
    EditorToolbar *toolbar = controller().editorView()->toolbar();
    QToolButton *share = toolbar->button("toolbar.share");
    QImage whileOpen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!share->menu()->isVisible())
            return;
        whileOpen = share->grab().toImage();
        share->menu()->close();
    });
    poll.start(10);
    share->showMenu(); // runs until the menu closes
    poll.stop();
    ASSERT_FALSE(whileOpen.isNull());
    // The pressed fill is the editor's dark button colour, and the white icon stands out on it.
    const QColor fill = whileOpen.pixelColor(3, whileOpen.height() / 2);
    EXPECT_LT(fill.lightness(), 100) << fill.name().toStdString();
    int brightest = 0;
    for (int y = 0; y < whileOpen.height(); ++y) {
        for (int x = 0; x < whileOpen.width(); ++x)
            brightest = std::max(brightest, whileOpen.pixelColor(x, y).lightness());
    }
    EXPECT_GT(brightest - fill.lightness(), 120);
    // The menu is a window of its own; it is dark like the editor too.
    EXPECT_LT(share->menu()->palette().color(QPalette::Window).lightness(), 80);
}

TEST_F(EditorWindowTest, ToolbarButtonsRunTheZoomCommands) {
    edit(capture());
    ScreenshotEditorViewModel *model = controller().editorView()->viewModel();
    ScreenshotStyleConfig style = model->config();
    style.zoom = 100;
    style.rotation = 45;
    model->setConfig(style);
    EditorToolbar *toolbar = controller().editorView()->toolbar();
    toolbar->button("toolbar.zoomIn")->click();
    EXPECT_DOUBLE_EQ(model->config().zoom, 120);
    toolbar->button("toolbar.zoomOut")->click();
    EXPECT_DOUBLE_EQ(model->config().zoom, 100);
    toolbar->button("toolbar.reset")->click();
    EXPECT_DOUBLE_EQ(model->config().rotation, 0);
}

TEST_F(EditorWindowTest, CopyPutsOnePngOnTheClipboardClosesAndConfirms) {
    edit(capture(200, 100));
    ScreenshotEditorViewModel *model = controller().editorView()->viewModel();
    ScreenshotStyleConfig style = model->config();
    style.backgroundType = BackgroundType::gradient;
    style.padding = 40;
    model->setConfig(style);
    QApplication::clipboard()->clear();

    QElapsedTimer sinceCopy;
    controller().editorView()->toolbar()->button("toolbar.copy")->click();
    sinceCopy.start();
    EXPECT_EQ(controller().editorWindow(), nullptr);

    const QMimeData *data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->formats(), QStringList{"image/png"});
    const QImage png = QImage::fromData(data->data("image/png"), "PNG");
    EXPECT_EQ(png.size(), QSize((200 + 80) * 2, (100 + 80) * 2));
    // Marked 144 dpi (2 px per point), so programs that honour density paste it at point size.
    EXPECT_EQ(png.dotsPerMeterX(), 5669);
    EXPECT_EQ(QApplication::clipboard()->image().size(), png.size());

    EXPECT_EQ(visibleTopLevelTitled("Copied"), nullptr);
    ASSERT_TRUE(test::waitUntil([] { return visibleTopLevelTitled("Copied") != nullptr; }, 3000));
    EXPECT_GE(sinceCopy.elapsed(), ScreenshotEditorWindow::copiedToastDelayMs - 20);
}

TEST_F(EditorWindowTest, ACanvasTooLargeIsCopiedSmallerOrSaysWhyNot) {
    // 16500 points wide: 2 px per point would pass 32767 px, 1.98 fits.
    edit(capture(16500, 20));
    ScreenshotEditorViewModel *model = controller().editorView()->viewModel();
    ScreenshotStyleConfig style = model->config();
    style.backgroundType = BackgroundType::color;
    style.padding = 0;
    model->setConfig(style);
    controller().editorView()->toolbar()->button("toolbar.copy")->click();
    EXPECT_EQ(controller().editorWindow(), nullptr);
    const QImage png = QImage::fromData(QApplication::clipboard()->mimeData()->data("image/png"), "PNG");
    EXPECT_EQ(png.size(), QSize(32670, 40));
    const QString reduced = QStringLiteral("Copied at 99 % size: too large for full size");
    ASSERT_TRUE(test::waitUntil([&] { return visibleTopLevelTitled(reduced) != nullptr; }, 3000));

    // Past 32767 points nothing fits: the editor stays and a notice says why.
    edit(capture(33000, 2));
    model = controller().editorView()->viewModel();
    style = model->config();
    style.padding = 0;
    model->setConfig(style);
    controller().editorView()->toolbar()->button("toolbar.copy")->click();
    ASSERT_NE(controller().editorWindow(), nullptr);
    QWidget *notice = controller().editorView()->findChild<QWidget *>(QStringLiteral("editor.notice"));
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(test::waitUntil([&] { return notice->isVisible(); }, 3000));
    notice->close();
}

TEST_F(EditorWindowTest, EverythingTheEditorOpensIsDarkAndTheColourDialogStaysAbove) {
    edit(capture());
    ScreenshotEditorView *view = controller().editorView();
    EditorWindow *window = controller().editorWindow();
    ASSERT_TRUE(test::waitUntil([&] { return window->isVisible(); }, 3000));
    const auto isDark = [](const QPalette &palette, QPalette::ColorRole role) {
        return palette.color(role).lightness() < 80;
    };

    // The colour dialog is a transient of the editor, so the window manager keeps it above.
    ColorPanel *panel = view->panelColumn()->colorPanel();
    ScreenshotStyleConfig style = view->viewModel()->config();
    panel->open(RgbaColor::white(), true, view->viewModel(), [](const RgbaColor &) {});
    ASSERT_NE(panel->dialog()->windowHandle(), nullptr);
    EXPECT_EQ(panel->dialog()->windowHandle()->transientParent(), window->windowHandle());
    panel->dialog()->close();

    // A tooltip over the editor is dark, one elsewhere as the application draws it.
    const QPalette light = QToolTip::palette();
    QWidget elsewhere;
    const auto tipOver = [](QWidget *widget) {
        QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(widget, &tip);
        QToolTip::hideText();
        return QToolTip::palette();
    };
    EXPECT_TRUE(isDark(tipOver(view->toolbar()->button("toolbar.zoomIn")), QPalette::ToolTipBase));
    EXPECT_EQ(tipOver(&elsewhere).color(QPalette::ToolTipBase), light.color(QPalette::ToolTipBase));

    // The save dialog's list of file types opens in a window of its own: dark too.
    QFileDialog save(view, QStringLiteral("Save"), QString(), QStringLiteral("PNG (*.png);;JPEG (*.jpg)"));
    save.setOption(QFileDialog::DontUseNativeDialog);
    auto *types = save.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(types, nullptr);
    QWidget *list = types->view()->window();
    ASSERT_NE(list, &save);
    list->ensurePolished();
    EXPECT_TRUE(isDark(list->palette(), QPalette::Window));
    EXPECT_TRUE(isDark(types->view()->palette(), QPalette::Base));
}

TEST_F(EditorWindowTest, KeyboardShortcutsZoomFitAndClose) {
    edit(capture(200, 100));
    EditorWindow *window = controller().editorWindow();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(test::waitUntil([&] { return QApplication::activeWindow() == window; }, 2000));
    ScreenshotEditorViewModel *model = controller().editorView()->viewModel();
    ScreenshotStyleConfig style = model->config();
    style.zoom = 100;
    model->setConfig(style);

    auto press = [&](int key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent down(QEvent::KeyPress, key, modifiers);
        QKeyEvent up(QEvent::KeyRelease, key, modifiers);
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
        QApplication::sendEvent(target, &down);
        QApplication::sendEvent(target, &up);
    };
    press(Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(model->config().zoom, 120);
    press(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(model->config().zoom, 100);
    press(Qt::Key_Escape, Qt::NoModifier);
    EXPECT_EQ(controller().editorWindow(), nullptr);
}
