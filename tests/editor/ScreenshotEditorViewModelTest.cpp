#include "editor/ScreenshotEditorViewModel.h"
#include "TestSupport.h"
#include "editor/StylePreviews.h"
#include "render/ScreenshotRenderer.h"
#include "style/PresetCatalogues.h"
#include "wallpapers/BackgroundImageLoader.h"
#include "wallpapers/DecodedPictureCache.h"
#include "wallpapers/WallpaperCache.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThreadPool>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

using namespace quarlo;

namespace {

QImage solidImage(int w, int h, QColor color = Qt::darkCyan) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

QString writePng(const test::ScratchDir &dir, const QString &name, int w, int h) {
    const QString path = dir.file(name);
    solidImage(w, h, Qt::magenta).save(path, "PNG");
    return path;
}

// Counts emissions of one signal (QtTest is not linked into the unit tests).
struct SignalCount {
    template<typename Signal> SignalCount(const ScreenshotEditorViewModel *model, Signal signal) {
        QObject::connect(model, signal, [this] { ++value; });
    }
    int count() const { return value; }
    int value = 0;
};

WallpaperItem item(const QString &path) {
    return {QUrl::fromLocalFile(path), solidImage(40, 30)};
}

// The decoded pictures and style previews of one model, going with it (a child of it).
struct ModelPictures : QObject {
    DecodedPictureCache pictures;
    StylePreviews previews;
};

// A model without the installed default background, so tests start from the plain default style.
// Its wallpaper list has no folders to scan; it and the picture cache go with the model.
std::unique_ptr<ScreenshotEditorViewModel> plainModel(QSize imageSize = QSize(2000, 1000)) {
    auto *wallpapers = new WallpaperCache(WallpaperSources{});
    auto *pictures = new ModelPictures;
    auto model = std::make_unique<ScreenshotEditorViewModel>(
        solidImage(imageSize.width(), imageSize.height()),
        EditorServices{*wallpapers, pictures->pictures, pictures->previews}, QString());
    wallpapers->setParent(model.get());
    pictures->setParent(model.get());
    return model;
}

void waitForFit() {
    QElapsedTimer timer;
    timer.start();
    test::waitUntil([&] { return timer.elapsed() > ScreenshotEditorViewModel::fitDelayMs + 60; });
}

} // namespace

TEST(EditorDefaultBackground, IsAppliedWhenThePictureLoads) {
    test::ScratchDir dir;
    const QString path = writePng(dir, "bg.png", 1600, 1000);
    DecodedPictureCache pictures;
    StylePreviews previews;
    WallpaperCache wallpapers{WallpaperSources{}};
    ScreenshotEditorViewModel model(solidImage(10, 10), EditorServices{wallpapers, pictures, previews}, path);
    const QUrl url = QUrl::fromLocalFile(path);
    EXPECT_EQ(model.config().backgroundImageURL, url);
    EXPECT_EQ(model.config().backgroundType, BackgroundType::image);
    EXPECT_FALSE(model.config().selectedMagicPreset.has_value());
    EXPECT_EQ(model.selectedWallpaperURL(), url);
    ASSERT_EQ(model.wallpaperImages().size(), 1);
    EXPECT_EQ(model.wallpaperImages()[0].url, url);
    EXPECT_EQ(model.wallpaperImages()[0].image.size(), QSize(400, 250)); // a thumbnail in 400 x 300
}

TEST(EditorDefaultBackground, IsDecodedOnceForTheThumbnailTheCopyAndAStylePreview) {
    test::ScratchDir dir;
    const QString path = dir.file("bg.png");
    QImage background(640, 400, QImage::Format_RGB32);
    for (int y = 0; y < background.height(); ++y)
        for (int x = 0; x < background.width(); ++x)
            background.setPixelColor(x, y, QColor(x % 256, y % 256, (x + y) % 256));
    ASSERT_TRUE(background.save(path, "PNG"));
    DecodedPictureCache pictures;
    StylePreviews previews;
    WallpaperCache wallpapers{WallpaperSources{}};
    ScreenshotEditorViewModel model(solidImage(300, 200), EditorServices{wallpapers, pictures, previews},
                                    path);
    QImage copied;
    model.onCopy = [&](const QFuture<QImage> &picture, double) { copied = picture.result(); };
    model.copyImage();
    model.copyImage();
    // A saved style's preview with the same picture takes that decode and thumbnail too.
    EXPECT_FALSE(previews.render(model.config(), solidImage(300, 200), pictures, 1).isNull());
    EXPECT_EQ(pictures.decodeCount(), 1);
    // Exactly what the renderer gives with the file decoded afresh.
    ScreenshotRenderer renderer(solidImage(300, 200), model.config(),
                                loadBackgroundForURL(*model.config().backgroundImageURL));
    const std::optional<QImage> direct = renderer.render();
    ASSERT_TRUE(direct);
    EXPECT_EQ(copied, *direct);
}

TEST(EditorDefaultBackground, MissingOrBrokenPictureLeavesThePlainDefaultStyle) {
    test::ScratchDir dir;
    const QString broken = dir.file("broken.png");
    test::writeAll(broken, "\x89PNG not really");
    DecodedPictureCache pictures;
    StylePreviews previews;
    WallpaperCache wallpapers{WallpaperSources{}};
    for (const QString &path : {QString(), dir.file("missing.png"), broken, dir.path()}) {
        ScreenshotEditorViewModel model(solidImage(10, 10), EditorServices{wallpapers, pictures, previews},
                                        path);
        EXPECT_EQ(model.config(), ScreenshotStyleConfig()) << path.toStdString();
        EXPECT_TRUE(model.wallpaperImages().isEmpty());
        EXPECT_FALSE(model.selectedWallpaperURL().has_value());
    }
}

TEST(EditorDefaultBackground, DecodedOnThePoolEndsAsTheDecodeInTheConstructor) {
    test::ScratchDir dir;
    const QString good = writePng(dir, "bg.png", 1600, 1000);
    const QString broken = dir.file("broken.png");
    test::writeAll(broken, "\x89PNG not really");
    StylePreviews previews;
    WallpaperCache wallpapers{WallpaperSources{}};
    struct Case {
        QString path;
        bool thumbnailKept; // by an editor before, in the same cache
    };
    for (const Case &c :
         {Case{good, false}, Case{good, true}, Case{broken, false}, Case{dir.file("missing.png"), false}}) {
        SCOPED_TRACE(c.path.toStdString() + (c.thumbnailKept ? " kept" : ""));
        DecodedPictureCache before, fresh;
        const ScreenshotEditorViewModel direct(solidImage(10, 10),
                                               EditorServices{wallpapers, before, previews}, c.path);
        ScreenshotEditorViewModel model(
            solidImage(10, 10), EditorServices{wallpapers, c.thumbnailKept ? before : fresh, previews},
            ScreenshotEditorViewModel::DefaultBackground::decodedOnPool, c.path);
        // Until the decode is taken in, the style names the picture whenever its file is there,
        // and a thumbnail kept from before is listed.
        EXPECT_EQ(model.config().backgroundImageURL.has_value(), QFileInfo(c.path).isFile());
        EXPECT_EQ(model.wallpaperImages().size(), c.thumbnailKept ? 1 : 0);
        model.finishStart();
        EXPECT_EQ(model.config(), direct.config());
        EXPECT_EQ(model.selectedWallpaperURL(), direct.selectedWallpaperURL());
        // A thumbnail still to make waits for listDefaultPicture().
        EXPECT_EQ(model.wallpaperImages().size(), c.thumbnailKept ? direct.wallpaperImages().size() : 0);
        model.listDefaultPicture();
        ASSERT_EQ(model.wallpaperImages().size(), direct.wallpaperImages().size());
        for (qsizetype i = 0; i < model.wallpaperImages().size(); ++i) {
            EXPECT_EQ(model.wallpaperImages()[i].url, direct.wallpaperImages()[i].url);
            EXPECT_EQ(model.wallpaperImages()[i].image, direct.wallpaperImages()[i].image);
        }
    }
}

TEST(EditorDefaultBackground, IsLookedUpInThePublicDataFolder) {
    const QString path = ScreenshotEditorViewModel::defaultBackgroundPath();
    if (!path.isEmpty()) {
        EXPECT_TRUE(path.endsWith("public/Black and White Gradient Macbook Wallpaper_Texture.png"));
    }
}

TEST(EditorZoom, FitIsDeferredAndClearsThePan) {
    auto model = plainModel();
    ScreenshotStyleConfig style = model->config();
    style.padding = 0;
    model->setConfig(style);
    model->panEnded({40, -20});
    model->canvasAreaChanged({1384, 660});
    waitForFit();
    model->zoomToFit();
    EXPECT_DOUBLE_EQ(model->config().zoom, 50); // the resize fit ran; the new one has not yet
    EXPECT_EQ(model->lastOffset(), (SizeD{40, -20}));
    waitForFit();
    EXPECT_DOUBLE_EQ(model->config().zoom, 50);
    EXPECT_EQ(model->lastOffset(), SizeD());
    EXPECT_EQ(model->offset(), SizeD());
}

TEST(EditorZoom, ResizeRefitsAndKeepsThePan) {
    auto model = plainModel();
    model->panEnded({40, -20});
    SignalCount sizeSpy(model.get(), &ScreenshotEditorViewModel::canvasSizeChanged);
    model->canvasAreaChanged({1000, 800});
    EXPECT_EQ(model->canvasSize(), (SizeD{1000, 800}));
    EXPECT_EQ(sizeSpy.count(), 1);
    EXPECT_DOUBLE_EQ(model->config().zoom, 100); // not yet
    waitForFit();
    EXPECT_NEAR(model->config().zoom, 100 * 616.0 / 2160, 1e-9);
    EXPECT_EQ(model->lastOffset(), (SizeD{40, -20}));
}

TEST(EditorZoom, FitBeforeMeasuringUsesTwoHundredSquare) {
    auto model = plainModel(QSize(800, 600));
    model->zoomToFit();
    waitForFit();
    EXPECT_NEAR(model->config().zoom, 100 * 200.0 / 960, 1e-9);
}

TEST(EditorZoom, AFitScheduledForAGoneEditorDoesNothing) {
    auto model = plainModel();
    model->zoomToFit();
    model->canvasAreaChanged({800, 600});
    model.reset();
    waitForFit(); // would crash if the deferred runs held the state strongly
    SUCCEED();
}

TEST(EditorZoom, CommandsKeepTheBoundsAndLeaveThePan) {
    auto model = plainModel();
    model->panEnded({5, 6});
    ScreenshotStyleConfig style = model->config();
    style.zoom = 260;
    model->setConfig(style);
    model->zoomIn();
    EXPECT_DOUBLE_EQ(model->config().zoom, 300);
    style.zoom = 11;
    model->setConfig(style);
    model->zoomOut();
    EXPECT_DOUBLE_EQ(model->config().zoom, 10);
    style.zoom = 100;
    model->setConfig(style);
    model->magnify(1.1);
    model->magnify(1.2);
    EXPECT_DOUBLE_EQ(model->config().zoom, 132);
    EXPECT_EQ(model->lastOffset(), (SizeD{5, 6}));
}

TEST(EditorPan, DragsAccumulateIntoLastOffset) {
    auto model = plainModel();
    SignalCount spy(model.get(), &ScreenshotEditorViewModel::panChangedSignal);
    model->panChanged({10, 5});
    EXPECT_EQ(model->offset(), (SizeD{10, 5}));
    EXPECT_EQ(model->lastOffset(), SizeD());
    model->panEnded({12, 6});
    EXPECT_EQ(model->offset(), SizeD());
    EXPECT_EQ(model->lastOffset(), (SizeD{12, 6}));
    model->panChanged({-2, 1});
    EXPECT_EQ(model->totalPan(), (SizeD{10, 7}));
    model->panEnded({-2, 1});
    EXPECT_EQ(model->lastOffset(), (SizeD{10, 7}));
    EXPECT_EQ(spy.count(), 4);
}

TEST(EditorPan, ResetClearsPanAndRotationOnly) {
    auto model = plainModel();
    ScreenshotStyleConfig style = model->config();
    style.rotation = 90;
    style.zoom = 150;
    style.screenshotOffset = {30, 40};
    style.rotationX = 12;
    model->setConfig(style);
    model->panChanged({3, 4});
    model->panEnded({3, 4});
    model->resetPosition();
    EXPECT_EQ(model->offset(), SizeD());
    EXPECT_EQ(model->lastOffset(), SizeD());
    style.rotation = 0;
    EXPECT_EQ(model->config(), style); // zoom, screenshotOffset and the tilt stay
}

TEST(EditorWallpapers, MergeAppendsNewURLsInOrderAndKeepsTheFront) {
    test::ScratchDir dir;
    const QString bg = writePng(dir, "default.png", 80, 60);
    DecodedPictureCache pictures;
    StylePreviews previews;
    WallpaperCache wallpapers{WallpaperSources{}};
    ScreenshotEditorViewModel model(solidImage(10, 10), EditorServices{wallpapers, pictures, previews}, bg);
    SignalCount spy(&model, &ScreenshotEditorViewModel::wallpaperImagesChanged);
    model.mergeWallpapers({item("/w/a.jpg"), item(bg), item("/w/b.jpg"), item("/w/a.jpg")});
    QStringList urls;
    for (const WallpaperItem &w : model.wallpaperImages())
        urls << w.url.toLocalFile();
    EXPECT_EQ(urls, (QStringList{bg, "/w/a.jpg", "/w/b.jpg"}));
    EXPECT_EQ(spy.count(), 1);
    model.mergeWallpapers({item("/w/b.jpg")});
    EXPECT_EQ(model.wallpaperImages().size(), 3);
    EXPECT_EQ(spy.count(), 1);
}

TEST(EditorWallpapers, SelectSetsTheBackgroundURLButNotTheType) {
    auto model = plainModel();
    ScreenshotStyleConfig style = model->config();
    style.backgroundType = BackgroundType::gradient;
    style.selectedMagicPreset = magicPresets().front();
    model->setConfig(style);
    const WallpaperItem chosen = item("/w/c.png");
    model->selectWallpaper(chosen);
    EXPECT_EQ(model->selectedWallpaperURL(), chosen.url);
    EXPECT_EQ(model->config().backgroundImageURL, chosen.url);
    EXPECT_FALSE(model->config().selectedMagicPreset.has_value());
    EXPECT_EQ(model->config().backgroundType, BackgroundType::gradient);
}

// Runs an import to its end: the picture is decoded on the thread pool.
void importAndWait(ScreenshotEditorViewModel &model) {
    model.selectBackgroundImage();
    test::waitUntil([&] { return !model.isImporting(); });
}

TEST(EditorImport, PutsTheChosenPictureFirstOnceAndSelectsIt) {
    test::ScratchDir dir;
    const QString first = writePng(dir, "first.png", 1200, 1200);
    auto model = plainModel();
    model->mergeWallpapers({item("/w/a.jpg")});
    QString answer = first;
    model->setFileChooser([&] { return answer; });

    importAndWait(*model);
    ASSERT_EQ(model->wallpaperImages().size(), 2);
    const QUrl url = QUrl::fromLocalFile(first);
    EXPECT_EQ(model->wallpaperImages()[0].url, url);
    EXPECT_EQ(model->wallpaperImages()[0].image.size(), QSize(300, 300));
    EXPECT_EQ(model->selectedWallpaperURL(), url);
    EXPECT_EQ(model->config().backgroundImageURL, url);

    // The same file again: still listed once, still selected after choosing another wallpaper.
    model->selectWallpaper(model->wallpaperImages()[1]);
    importAndWait(*model);
    EXPECT_EQ(model->wallpaperImages().size(), 2);
    EXPECT_EQ(model->wallpaperImages()[0].url, url);
    EXPECT_EQ(model->selectedWallpaperURL(), url);
}

TEST(EditorImport, GoesIntoTheWallpaperListTheNextEditorOffers) {
    test::ScratchDir dir;
    const QString picture = writePng(dir, "picked.png", 600, 400);
    DecodedPictureCache pictures;
    StylePreviews previews;
    WallpaperCache wallpapers{WallpaperSources{}};
    {
        ScreenshotEditorViewModel first(solidImage(10, 10), EditorServices{wallpapers, pictures, previews},
                                        QString());
        first.setFileChooser([&] { return picture; });
        importAndWait(first);
    }
    ASSERT_EQ(wallpapers.wallpapers().size(), 1);
    EXPECT_EQ(wallpapers.wallpapers()[0].url, QUrl::fromLocalFile(picture));

    ScreenshotEditorViewModel second(solidImage(10, 10), EditorServices{wallpapers, pictures, previews},
                                     QString());
    second.editorAppeared();
    ASSERT_TRUE(test::waitUntil([&] { return !second.wallpaperImages().isEmpty(); }));
    EXPECT_EQ(second.wallpaperImages()[0].url, QUrl::fromLocalFile(picture));
}

TEST(EditorImport, CancelledOrUnreadableChoiceChangesNothing) {
    test::ScratchDir dir;
    const QString junk = dir.file("junk.jpg");
    test::writeAll(junk, QByteArray(500, 'x'));
    for (const QString &answer : {QString(), junk, dir.file("gone.png")}) {
        auto model = plainModel();
        const ScreenshotStyleConfig before = model->config();
        model->setFileChooser([&] { return answer; });
        importAndWait(*model);
        EXPECT_EQ(model->config(), before) << answer.toStdString();
        EXPECT_TRUE(model->wallpaperImages().isEmpty());
        EXPECT_FALSE(model->selectedWallpaperURL().has_value());
    }
}

TEST(EditorImport, DecodesOffTheMainThreadAndOnlyTheLatestCounts) {
    test::ScratchDir dir;
    const QString first = writePng(dir, "first.png", 1200, 1200);
    const QString second = writePng(dir, "second.png", 800, 400);
    auto model = plainModel();
    const ScreenshotStyleConfig before = model->config();
    std::vector<bool> states;
    QObject::connect(model.get(), &ScreenshotEditorViewModel::importingChanged,
                     [&](bool importing) { states.push_back(importing); });
    QString answer = first;
    model->setFileChooser([&] { return answer; });

    model->selectBackgroundImage();
    // Back at once, nothing changed yet; the button shows progress meanwhile.
    EXPECT_TRUE(model->isImporting());
    EXPECT_EQ(model->config(), before);
    answer = second;
    model->selectBackgroundImage(); // a second choice before the first is done
    ASSERT_TRUE(test::waitUntil([&] { return !model->isImporting(); }));
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();

    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    ASSERT_EQ(model->wallpaperImages().size(), 1) << "the first import's result is dropped";
    EXPECT_EQ(model->wallpaperImages()[0].url, QUrl::fromLocalFile(second));
    EXPECT_EQ(model->config().backgroundImageURL, QUrl::fromLocalFile(second));
}

TEST(EditorImport, ABackgroundChosenMeanwhileStaysAndTheImportIsListed) {
    test::ScratchDir dir;
    const QString picture = writePng(dir, "picture.png", 600, 600);
    auto model = plainModel();
    model->mergeWallpapers({item("/w/a.jpg")});
    model->setFileChooser([&] { return picture; });
    model->selectBackgroundImage();
    model->selectWallpaper(model->wallpaperImages()[0]);
    ASSERT_TRUE(test::waitUntil([&] { return !model->isImporting(); }));
    EXPECT_EQ(model->config().backgroundImageURL, item("/w/a.jpg").url);
    ASSERT_EQ(model->wallpaperImages().size(), 2);
    EXPECT_EQ(model->wallpaperImages()[0].url, QUrl::fromLocalFile(picture));
}

TEST(EditorImport, AnEditorClosedDuringTheImportIsLeftAlone) {
    test::ScratchDir dir;
    const QString picture = writePng(dir, "picture.png", 600, 600);
    auto model = plainModel();
    model->setFileChooser([&] { return picture; });
    model->selectBackgroundImage();
    model.reset();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents(); // the result arrives for an editor that is gone
    SUCCEED();
}

TEST(EditorExport, CopyHandsTheRenderOnAtItsScaleOrSaysWhyThereIsNone) {
    auto model = plainModel(QSize(20, 10));
    int copies = 0;
    int failures = 0;
    QImage copied;
    double copiedScale = 0;
    model->onCopy = [&](const QFuture<QImage> &picture, double scale) {
        ++copies;
        copied = picture.result();
        copiedScale = scale;
    };
    model->onCopyFailed = [&] { ++failures; };
    model->setRenderFunction(
        [](const QImage &image, const ScreenshotStyleConfig &config, const std::optional<QImage> &) {
            return std::optional<QImage>(solidImage(image.width() + int(config.padding), 7));
        });
    model->copyImage();
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(copied.size(), QSize(100, 7));
    EXPECT_EQ(copiedScale, 2);
    EXPECT_EQ(model->renderedImage().size(), QSize(100, 7));

    // Too large for even one pixel per point: nothing is handed on, and the user is told.
    ScreenshotStyleConfig huge = model->config();
    huge.padding = 20000;
    model->setConfig(huge);
    model->copyImage();
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(failures, 1);

    // A render that gives nothing: Save As and Open With have no picture, the view's drag the capture.
    model->setConfig(ScreenshotStyleConfig());
    model->setRenderFunction([](const QImage &, const ScreenshotStyleConfig &,
                                const std::optional<QImage> &) { return std::optional<QImage>(); });
    EXPECT_FALSE(model->exportedImage());
    EXPECT_EQ(model->renderedImage().size(), QSize(20, 10));
}

TEST(EditorGradient, RandomizeAppliesFiveSuccessiveChanges) {
    auto model = plainModel();
    model->setGradientRandomSource(
        {[](double low, double high) { return (low + high) / 2; }, [](int, int high) { return high; }});
    SignalCount spy(model.get(), &ScreenshotEditorViewModel::configChanged);
    const ScreenshotStyleConfig before = model->config();
    model->randomizeGradient();
    EXPECT_GE(spy.count(), 4); // a step that happens to equal the previous record emits nothing
    EXPECT_LE(spy.count(), 5);
    EXPECT_FALSE(model->config().selectedGradientPreset.has_value());
    EXPECT_EQ(model->config().gradientConfig.style, before.gradientConfig.style);
    EXPECT_EQ(model->config().padding, before.padding);
}
