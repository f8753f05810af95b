// The Styles tab: saving, applying (one undo step), renaming, marking and deleting saved styles,
// with Styles.json in a scratch settings folder.
#include "editor/panels/SavedStylesSection.h"
#include "TestSupport.h"
#include "editor/ScreenshotEditorView.h"
#include "editor/ScreenshotEditorViewModel.h"
#include "editor/ScreenshotEditorWindow.h"
#include "editor/StylePreviews.h"
#include "editor/panels/StylePanelColumn.h"
#include "settings/SavedStylesStore.h"
#include "wallpapers/DecodedPictureCache.h"
#include "wallpapers/WallpaperCache.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

using namespace quarlo;

namespace {

class SavedStylesSectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        defaultPicture = dir.file("default.png");
        QImage picture(64, 40, QImage::Format_RGB32);
        picture.fill(Qt::darkMagenta);
        picture.save(defaultPicture);
        QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::darkCyan);
        model = std::make_unique<ScreenshotEditorViewModel>(
            image, EditorServices{wallpapers, pictures, previews}, defaultPicture);
        column = std::make_unique<StylePanelColumn>(model.get(), store);
        column->resize(StylePanelColumn::columnWidth, 900);
        column->show();
        column->setSelectedTab(3);
        settle();
        savedPrompt = SavedStylesSection::namePrompt();
        SavedStylesSection::namePrompt() = [this](QWidget *, const QString &, const QString &initial) {
            offered.append(initial);
            return answers.isEmpty() ? QString() : answers.takeFirst();
        };
    }
    void TearDown() override {
        SavedStylesSection::namePrompt() = savedPrompt;
        column.reset();
        settle();
        model.reset();
    }
    static void settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    SavedStylesSection *section() {
        settle();
        auto *found = column->findChild<SavedStylesSection *>();
        EXPECT_NE(found, nullptr);
        return found;
    }
    QAbstractButton *row(int index) {
        settle();
        return column->findChild<QAbstractButton *>(QStringLiteral("savedStyle.%1").arg(index));
    }
    void choose(int index, const char *action) {
        auto *menuButton = column->findChild<QToolButton *>(QStringLiteral("savedStyle.%1.menu").arg(index));
        ASSERT_NE(menuButton, nullptr);
        auto *entry = menuButton->menu()->findChild<QAction *>(QLatin1String(action));
        ASSERT_NE(entry, nullptr) << action;
        entry->trigger();
        settle();
    }
    void saveStyleNamed(const QString &name) {
        answers.append(name);
        column->findChild<QAbstractButton *>(QStringLiteral("saveStyle.button"))->click();
        settle();
    }
    SavedStyles stored() const { return SavedStylesStore(dir.file("quarlo")).load(); }
    template<typename Change> void edit(Change &&change) {
        ScreenshotStyleConfig config = model->config();
        change(config);
        model->setConfig(config);
    }

    test::ScratchDir dir;
    SavedStylesStore store{dir.file("quarlo")};
    DecodedPictureCache pictures;
    StylePreviews previews;
    WallpaperCache wallpapers{WallpaperSources{}};
    QString defaultPicture;
    std::unique_ptr<ScreenshotEditorViewModel> model;
    std::unique_ptr<StylePanelColumn> column;
    SavedStylesSection::NamePrompt savedPrompt;
    QStringList answers;
    QStringList offered;
};

} // namespace

TEST_F(SavedStylesSectionTest, SavesTheWholeStyleUnderANameThatIsNeverTakenTwice) {
    EXPECT_NE(column->findChild<QLabel *>(QStringLiteral("savedStyles.empty")), nullptr);
    edit([](ScreenshotStyleConfig &c) {
        c.padding = 42;
        c.mockupStyle = MockupStyle::glassEffect;
    });
    saveStyleNamed(QStringLiteral("Blog"));
    saveStyleNamed(QStringLiteral(" blog "));
    answers.clear();
    column->findChild<QAbstractButton *>(QStringLiteral("saveStyle.button"))->click(); // cancelled
    settle();

    const SavedStyles styles = stored();
    ASSERT_EQ(styles.styles.size(), 2);
    EXPECT_EQ(styles.styles[0].name, QStringLiteral("Blog"));
    EXPECT_EQ(styles.styles[1].name, QStringLiteral("blog 2"));
    EXPECT_EQ(styles.styles[0].style, model->config());
    EXPECT_EQ(offered.value(0), QStringLiteral("Style 1"));
    ASSERT_NE(row(1), nullptr);
    EXPECT_EQ(row(1)->text(), QStringLiteral("blog 2"));
    EXPECT_EQ(column->findChild<QLabel *>(QStringLiteral("savedStyles.empty")), nullptr);
}

TEST_F(SavedStylesSectionTest, AClickAppliesTheStyleAsOneUndoStepAndKeepsTheZoom) {
    edit([](ScreenshotStyleConfig &c) { c.padding = 12; });
    saveStyleNamed(QStringLiteral("Tight"));
    edit([](ScreenshotStyleConfig &c) {
        c.padding = 150;
        c.rotation = 90;
        c.zoom = 64;
    });
    const ScreenshotStyleConfig before = model->config();
    row(0)->click();
    EXPECT_EQ(model->config().padding, 12);
    EXPECT_EQ(model->config().rotation, 0);
    EXPECT_EQ(model->config().zoom, 64);
    model->undo();
    EXPECT_EQ(model->config(), before);
}

TEST_F(SavedStylesSectionTest, AStyleWhosePictureIsGoneAppliesWithTheDefaultPicture) {
    SavedStyles styles;
    ScreenshotStyleConfig style;
    style.backgroundImageURL = QUrl::fromLocalFile(dir.file("deleted.jpg"));
    style.padding = 5;
    styles.styles = {{QStringLiteral("Old"), style}};
    ASSERT_TRUE(store.save(styles)); // the open section follows the save
    ASSERT_NE(row(0), nullptr);
    row(0)->click();
    EXPECT_EQ(model->config().padding, 5);
    EXPECT_EQ(model->config().backgroundImageURL, QUrl::fromLocalFile(defaultPicture));
    EXPECT_EQ(model->selectedWallpaperURL(), QUrl::fromLocalFile(defaultPicture));
}

TEST_F(SavedStylesSectionTest, RenamesMarksAndDeletes) {
    saveStyleNamed(QStringLiteral("One"));
    saveStyleNamed(QStringLiteral("Two"));
    saveStyleNamed(QStringLiteral("Three"));

    answers = {QStringLiteral("Three")}; // taken by another style
    choose(0, "savedStyle.rename");
    EXPECT_EQ(stored().styles[0].name, QStringLiteral("Three 2"));
    choose(0, "savedStyle.rename"); // cancelled: unchanged
    EXPECT_EQ(stored().styles[0].name, QStringLiteral("Three 2"));

    choose(2, "savedStyle.forNewCaptures");
    EXPECT_EQ(stored().forNewCaptures, 2);
    choose(1, "savedStyle.forNewCaptures"); // only one is marked
    EXPECT_EQ(stored().forNewCaptures, 1);
    choose(0, "savedStyle.delete"); // the mark follows its style
    ASSERT_EQ(stored().styles.size(), 2);
    EXPECT_EQ(stored().styleForNewCaptures()->name, QStringLiteral("Two"));
    choose(0, "savedStyle.forNewCaptures"); // unmarks
    EXPECT_FALSE(stored().forNewCaptures);
    choose(0, "savedStyle.forNewCaptures");
    choose(0, "savedStyle.delete");
    EXPECT_FALSE(stored().forNewCaptures);
    EXPECT_EQ(stored().styles.size(), 1);
}

TEST_F(SavedStylesSectionTest, RowsShowAPreviewOfTheStyleOnThisCapture) {
    saveStyleNamed(QStringLiteral("Seen"));
    ASSERT_NE(row(0), nullptr);
    // The default picture is dark magenta: the preview shows it in the padding, left of the capture
    // (the 560 x 460 composition fits the 72 x 48 box as 58 x 48, from x = 11).
    const auto left = [&] { return row(0)->grab().toImage().pixelColor(14, row(0)->height() / 2); };
    test::waitUntil([&] { return left().red() > 90 && left().green() < 40; }, 3000);
    EXPECT_GT(left().red(), 90);
    EXPECT_LT(left().green(), 40);
}

TEST_F(SavedStylesSectionTest, NewEditorsOpenWithTheMarkedStyle) {
    edit([](ScreenshotStyleConfig &c) { c.padding = 7; });
    saveStyleNamed(QStringLiteral("Marked"));
    choose(0, "savedStyle.forNewCaptures");
    QImage image(120, 90, QImage::Format_RGB32);
    image.fill(Qt::gray);
    ScreenshotEditorWindow editors(store, wallpapers);
    editors.showEditor(image);
    ScreenshotEditorView *view = editors.editorView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->viewModel()->config().padding, 7);
    EXPECT_FALSE(view->viewModel()->canUndo());
    ScreenshotStyleConfig given;
    given.padding = 99;
    editors.showEditor(image, given);
    EXPECT_EQ(editors.editorView()->viewModel()->config().padding, 99);
    editors.closeEditor();
    settle();
}
