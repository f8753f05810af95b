#include "editor/ScreenshotEditorView.h"
#include "TestSupport.h"
#include "editor/EditorToolbar.h"
#include "editor/ScreenshotEditorViewModel.h"
#include "editor/StylePreviews.h"
#include "settings/SavedStylesStore.h"
#include "wallpapers/DecodedPictureCache.h"
#include "wallpapers/WallpaperCache.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

using namespace quarlo;

namespace {

// A view whose renders are counted and give a 64 x 48 picture.
struct ScreenshotEditorViewTest : ::testing::Test {
    void SetUp() override {
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(QColor(30, 120, 200));
        view = std::make_unique<ScreenshotEditorView>(
            image, savedStyles, EditorServices{wallpapers, pictures, previews},
            [this](const QFuture<QImage> &copied, double) { copies.append(copied.result()); },
            [this] { ++closes; });
        view->viewModel()->setRenderFunction(
            [this](const QImage &, const ScreenshotStyleConfig &, const std::optional<QImage> &) {
                ++renders;
                QImage rendered(64, 48, QImage::Format_ARGB32_Premultiplied);
                rendered.fill(QColor(10, 200, 30));
                return std::optional<QImage>(rendered);
            });
        view->setSavePathChooser([this](QWidget *, const QString &, QString *filter) {
            ++chooserCalls;
            *filter = chosenFilter;
            return chosenPath;
        });
        view->setUrlOpener([this](const QUrl &url) {
            opened.append(url);
            return true;
        });
        view->resize(1000, 700);
        view->show();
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
    void changeStyle() {
        ScreenshotStyleConfig style = view->viewModel()->config();
        style.padding += 10;
        style.rotation += 5;
        view->viewModel()->setConfig(style);
    }

    test::ScratchDir dir;
    SavedStylesStore savedStyles{dir.path()};
    DecodedPictureCache pictures;
    StylePreviews previews;
    WallpaperCache wallpapers{WallpaperSources{}};
    std::unique_ptr<ScreenshotEditorView> view;
    QList<QImage> copies;
    QList<QUrl> opened;
    int closes = 0;
    int renders = 0;
    int chooserCalls = 0;
    QString chosenPath;
    QString chosenFilter;
};

} // namespace

TEST_F(ScreenshotEditorViewTest, TheFirstEditorListsTheDefaultPictureOnceItsCanvasPainted) {
    const std::optional<QUrl> url = ScreenshotEditorViewModel::defaultBackgroundURLFor();
    if (!url)
        GTEST_SKIP() << "the default picture is not installed";
    ASSERT_TRUE(test::waitUntil([&] { return !view->viewModel()->wallpaperImages().isEmpty(); }));
    EXPECT_EQ(view->viewModel()->wallpaperImages()[0].url, *url);
    EXPECT_EQ(view->viewModel()->wallpaperImages()[0].image.size(), QSize(400, 267));
    // A later editor finds the thumbnail kept: listed before its window shows.
    ScreenshotEditorView later(QImage(view->viewModel()->originalImage()), savedStyles,
                               EditorServices{wallpapers, pictures, previews}, nullptr, nullptr);
    ASSERT_FALSE(later.viewModel()->wallpaperImages().isEmpty());
    EXPECT_EQ(later.viewModel()->wallpaperImages()[0].image, view->viewModel()->wallpaperImages()[0].image);
}

TEST_F(ScreenshotEditorViewTest, SaveAsRendersOnlyOnceADestinationIsChosen) {
    for (int i = 0; i < 3; ++i)
        changeStyle();
    EXPECT_EQ(renders, 0); // style changes never render the export

    // Cancelled: nothing is rendered or written.
    view->toolbar()->saveAsAction()->trigger();
    EXPECT_EQ(chooserCalls, 1);
    EXPECT_EQ(renders, 0);

    // The suffix comes from the chosen filter when the name has none.
    chosenPath = dir.file("shot");
    chosenFilter = QStringLiteral("JPEG (*.jpg *.jpeg)");
    view->toolbar()->saveAsAction()->trigger();
    EXPECT_EQ(renders, 1);
    QImageReader reader(dir.file("shot.jpg"));
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.read().size(), QSize(64, 48));
    EXPECT_TRUE(copies.isEmpty());
    EXPECT_EQ(closes, 0);
}

TEST_F(ScreenshotEditorViewTest, FailedSaveSaysSoAndLeavesTheOldFile) {
    // A folder where the file should be: the write cannot replace it.
    chosenPath = dir.file("taken.png");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.png")));
    EXPECT_FALSE(view->saveAs());
    auto *notice = view->findChild<QMessageBox *>(QStringLiteral("editor.notice"));
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->informativeText().contains(chosenPath)) << notice->informativeText().toStdString();
    EXPECT_TRUE(QFileInfo(chosenPath).isDir());
    notice->accept();
}

TEST_F(ScreenshotEditorViewTest, OpenWithHandsAPrivatePngToTheDesktop) {
    view->toolbar()->openWithAction()->trigger();
    EXPECT_EQ(renders, 1);
    ASSERT_EQ(opened.size(), 1);
    ASSERT_TRUE(opened[0].isLocalFile());
    const QString path = opened[0].toLocalFile();
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), "png");
    EXPECT_EQ(reader.read().size(), QSize(64, 48));
    EXPECT_FALSE(QFileInfo(QFileInfo(path).absolutePath()).permissions() & QFile::ReadOther);
}

TEST_F(ScreenshotEditorViewTest, ACanvasThatCannotBeDrawnIsNeitherSavedNorSharedAsTheBareCapture) {
    view->viewModel()->setRenderFunction(
        [](const QImage &, const ScreenshotStyleConfig &, const std::optional<QImage> &) {
            return std::optional<QImage>();
        });
    chosenPath = dir.file("huge.png");
    EXPECT_FALSE(view->saveAs());
    EXPECT_FALSE(QFileInfo::exists(chosenPath));
    auto *notice = view->findChild<QMessageBox *>(QStringLiteral("editor.notice"));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->text(), QStringLiteral("The picture is too large to export."));
    notice->accept();
    QApplication::processEvents();
    EXPECT_FALSE(view->openWith());
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(ScreenshotEditorViewTest, OpenWithOffersThePictureApplicationsDefaultFirst) {
    const QList<DesktopApplication> apps{
        {QStringLiteral("eog.desktop"), QStringLiteral("Image Viewer"), QStringLiteral("eog"),
         QStringLiteral("eog %U")},
        {QStringLiteral("gimp.desktop"), QStringLiteral("GIMP"), QString(), QStringLiteral("gimp %f")}};
    QList<std::pair<QString, QString>> launched;
    bool offer = false;
    view->setApplications([&] { return offer ? apps : QList<DesktopApplication>(); },
                          [&](const DesktopApplication &app, const QString &path) {
                              launched.append({app.id, path});
                              return true;
                          });
    QMenu *share = view->toolbar()->button("toolbar.share")->menu();
    // None known: a plain entry for the desktop's default.
    Q_EMIT share->aboutToShow();
    EXPECT_EQ(view->toolbar()->openWithAction()->menu(), nullptr);

    offer = true;
    Q_EMIT share->aboutToShow();
    QMenu *submenu = view->toolbar()->openWithAction()->menu();
    ASSERT_NE(submenu, nullptr);
    ASSERT_EQ(submenu->actions().size(), 2);
    EXPECT_EQ(submenu->actions()[0]->text(), QStringLiteral("Image Viewer"));
    EXPECT_EQ(submenu->actions()[1]->text(), QStringLiteral("GIMP"));
    submenu->actions()[1]->trigger();
    ASSERT_EQ(launched.size(), 1);
    EXPECT_EQ(launched[0].first, QStringLiteral("gimp.desktop"));
    // Named after the capture, not "... (1)".
    const QString name = QFileInfo(launched[0].second).fileName();
    EXPECT_TRUE(name.startsWith(QStringLiteral("Screenshot 2"))) << name.toStdString();
    EXPECT_FALSE(name.contains(u'(')) << name.toStdString();
    EXPECT_EQ(QImageReader(launched[0].second).read().size(), QSize(64, 48));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(ScreenshotEditorViewTest, OpenWithWithoutALauncherSaysWhereTheFileIs) {
    view->toolbar()->openWithAction()->trigger();
    EXPECT_EQ(view->findChild<QMessageBox *>(QStringLiteral("editor.notice")), nullptr);

    view->setUrlOpener([this](const QUrl &url) {
        opened.append(url);
        return false; // as QDesktopServices does when it finds no launcher
    });
    view->toolbar()->openWithAction()->trigger();
    ASSERT_EQ(opened.size(), 2);
    const QString path = opened[1].toLocalFile();
    auto *notice = view->findChild<QMessageBox *>(QStringLiteral("editor.notice"));
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(test::waitUntil([&] { return notice->isVisible(); }));
    EXPECT_TRUE(notice->informativeText().contains(path)) << notice->informativeText().toStdString();
    EXPECT_TRUE(QFileInfo::exists(path));
    // Over the dark editor, in its colours.
    EXPECT_LT(notice->palette().color(QPalette::Window).lightness(), 80);
    notice->accept();
    EXPECT_TRUE(QFileInfo::exists(path));
}

TEST_F(ScreenshotEditorViewTest, KeyboardCopiesSavesAndFits) {
    press(Qt::Key_C, Qt::ControlModifier);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(copies[0].size(), QSize(64, 48));

    chosenPath = dir.file("keyboard.png");
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(chooserCalls, 1);
    EXPECT_TRUE(QFileInfo::exists(chosenPath));

    // Ctrl+0 fits again after a zoom change: 200 + 160 by 100 + 160 fits at 100 in this area.
    ScreenshotStyleConfig style = view->viewModel()->config();
    style.zoom = 250;
    view->viewModel()->setConfig(style);
    press(Qt::Key_0, Qt::ControlModifier);
    EXPECT_TRUE(test::waitUntil([&] { return view->viewModel()->config().zoom == 100; }, 3000));

    press(Qt::Key_Escape, Qt::NoModifier);
    EXPECT_EQ(closes, 1);
}

// Points the pictures folder and the home folder into a scratch folder while it lives.
class ScratchHome {
public:
    ScratchHome()
        : m_home(qgetenv("HOME"))
        , m_config(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("HOME", dir.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", dir.file("config").toLocal8Bit()); // no user-dirs.dirs there
    }
    ~ScratchHome() {
        qputenv("HOME", m_home);
        if (m_config.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_config);
    }
    QString path() const { return QDir(dir.path()).canonicalPath(); }

    test::ScratchDir dir;

private:
    QByteArray m_home;
    QByteArray m_config;
};

struct DialogSeen {
    QString title;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    QStringList filters;
    QString folder;
    QStringList selected;
    int windowLightness = 255;
};

// The dialogs are modal: inspect and cancel them from the event loop they run.
void inspectNextFileDialog(DialogSeen &seen) {
    QTimer::singleShot(0, [&seen] {
        test::waitUntil([] { return qobject_cast<QFileDialog *>(QApplication::activeModalWidget()); }, 3000);
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen.title = dialog->windowTitle();
        seen.mode = dialog->fileMode();
        seen.filters = dialog->nameFilters();
        seen.folder = QDir(dialog->directory()).canonicalPath();
        seen.selected = dialog->selectedFiles();
        seen.windowLightness = dialog->palette().color(QPalette::Window).lightness();
        dialog->reject();
    });
}

TEST(EditorImageDialog, AsksForOneExistingImageWithItsTitle) {
    ScratchHome home;
    DialogSeen seen;
    inspectNextFileDialog(seen);
    EXPECT_EQ(ScreenshotEditorViewModel::runImageFileDialog(), QString());
    EXPECT_EQ(seen.title, "Select an image for background");
    EXPECT_EQ(seen.mode, QFileDialog::ExistingFile);
    EXPECT_LT(seen.windowLightness, 80); // dark like the editor
    ASSERT_EQ(seen.filters.size(), 1);
    for (const char *suffix : {"*.png", "*.jpg", "*.jpeg", "*.heic", "*.heif", "*.tif", "*.tiff", "*.webp"})
        EXPECT_TRUE(seen.filters[0].contains(QLatin1String(suffix))) << suffix;
}

TEST(EditorImageDialog, StartsInThePicturesFolderElseAtHome) {
    for (bool picturesExist : {false, true}) {
        SCOPED_TRACE(picturesExist ? "with Pictures" : "without Pictures");
        ScratchHome home;
        if (picturesExist) {
            ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Pictures")));
        }
        const QString expected = picturesExist ? home.path() + QStringLiteral("/Pictures") : home.path();
        DialogSeen seen;
        inspectNextFileDialog(seen);
        ScreenshotEditorViewModel::runImageFileDialog();
        EXPECT_EQ(seen.folder, expected);
    }
}

TEST(EditorSaveDialog, SuggestsADatedPngInTheScreenshotsFolderOnTheDarkPalette) {
    // The pictures folder as the desktop names it (user-dirs.dirs), else ~/Pictures.
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named ? "Bilder" : "Pictures");
        ScratchHome home;
        const QString pictures =
            home.path() + (named ? QStringLiteral("/Bilder") : QStringLiteral("/Pictures"));
        ASSERT_TRUE(QDir().mkpath(pictures));
        if (named) {
            ASSERT_TRUE(QDir().mkpath(home.dir.file("config")));
            test::writeAll(home.dir.file("config/user-dirs.dirs"), "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
        }
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::gray);
        const QDateTime before = QDateTime::currentDateTime();
        const test::ScratchDir stylesFolder;
        SavedStylesStore savedStyles(stylesFolder.path());
        DecodedPictureCache decoded;
        StylePreviews previews;
        WallpaperCache wallpapers(WallpaperSources{});
        ScreenshotEditorView view(image, savedStyles, EditorServices{wallpapers, decoded, previews}, nullptr,
                                  nullptr);
        DialogSeen seen;
        inspectNextFileDialog(seen);
        EXPECT_FALSE(view.saveAs());
        EXPECT_EQ(seen.folder, pictures + QStringLiteral("/Screenshots"));
        ASSERT_EQ(seen.selected.size(), 1);
        const QString name = QFileInfo(seen.selected[0]).fileName();
        EXPECT_TRUE(
            name.startsWith(QStringLiteral("Screenshot ") + before.toString(QStringLiteral("yyyy-MM-dd "))))
            << name.toStdString();
        EXPECT_TRUE(name.endsWith(QStringLiteral(".png")));
        EXPECT_LT(seen.windowLightness, 80);
    }
}
