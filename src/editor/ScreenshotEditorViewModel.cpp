#include "editor/ScreenshotEditorViewModel.h"

#include "core/DataPaths.h"
#include "editor/EditorPalette.h"
#include "editor/PicturesFolder.h"
#include "editor/ZoomRules.h"
#include "render/CanvasGeometry.h"
#include "render/ScreenshotRenderer.h"
#include "style/SavedStyles.h"
#include "style/StyleEdits.h"
#include "wallpapers/BackgroundImageLoader.h"
#include "wallpapers/DecodedPictureCache.h"
#include "wallpapers/WallpaperCache.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>
#include <QSet>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace quarlo {

namespace {

const QSize thumbnailBox(400, 300);

// Made once per run from the decode the canvas takes too, or the full picture when no thumbnail
// can be made.
QImage thumbnailOf(DecodedPictureCache &pictures, const QUrl &url, const QImage &picture) {
    return pictures.thumbnail(url, thumbnailBox).value_or(picture);
}

std::optional<QImage> renderWithExportRenderer(const QImage &image, const ScreenshotStyleConfig &config,
                                               const std::optional<QImage> &background) {
    ScreenshotRenderer renderer(image, config, background);
    return renderer.render();
}

bool drawsPicture(const ScreenshotStyleConfig &config) {
    return config.backgroundType == BackgroundType::image && config.backgroundImageURL;
}

QSize pictureSizeNeeded(const QImage &image, const ScreenshotStyleConfig &config) {
    const QSizeF points = image.isNull() ? QSizeF(0, 0) : image.deviceIndependentSize();
    return ScreenshotRenderer::backgroundSizeNeeded(config, points);
}

// The background picture of the export: the one the canvas already shows when it is the same
// decode, else loaded (and waited for when the canvas's load is still under way).
std::optional<QImage> exportBackground(DecodedPictureCache &pictures, const QImage &image,
                                       const ScreenshotStyleConfig &config) {
    if (!drawsPicture(config))
        return std::nullopt;
    return pictures.load(*config.backgroundImageURL, pictureSizeNeeded(image, config));
}

} // namespace

ScreenshotEditorViewModel::ScreenshotEditorViewModel(const QImage &image, const EditorServices &services,
                                                     QObject *parent)
    : ScreenshotEditorViewModel(image, services, defaultBackgroundPath(), parent) {}

ScreenshotEditorViewModel::ScreenshotEditorViewModel(const QImage &image, const EditorServices &services,
                                                     const QString &backgroundPath, QObject *parent)
    : ScreenshotEditorViewModel(image, services, DefaultBackground::decodedOnPool, backgroundPath, parent) {
    finishStart();
    listDefaultPicture();
}

ScreenshotEditorViewModel::ScreenshotEditorViewModel(const QImage &image, const EditorServices &services,
                                                     DefaultBackground, const QString &backgroundPath,
                                                     QObject *parent)
    : QObject(parent)
    , m_wallpapers(services.wallpapers)
    , m_pictures(services.pictures)
    , m_stylePreviews(services.previews)
    , m_originalImage(image)
    , m_fileChooser(&ScreenshotEditorViewModel::runImageFileDialog)
    , m_render(&renderWithExportRenderer) {
    beginDefaultBackground(backgroundPath);
}

void ScreenshotEditorViewModel::beginDefaultBackground(const QString &path) {
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    const QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    ScreenshotStyleConfig style = withBackgroundImage(m_config, url);
    style.backgroundType = BackgroundType::image;
    m_config = style;
    m_selectedWallpaperURL = url;
    m_defaultBackgroundURL = url;
    // A thumbnail kept from an earlier editor of the run is of a picture that decoded.
    if (std::optional<QImage> kept = m_pictures.findThumbnail(url, thumbnailBox))
        m_wallpaperImages = {WallpaperItem{url, *kept}};
    // Decoded once for the thumbnail, the canvas and the export alike.
    m_defaultDecode = QtConcurrent::run([&pictures = m_pictures, url] { return pictures.load(url); });
}

void ScreenshotEditorViewModel::finishStart() {
    if (!m_defaultDecode.isValid() || !m_defaultBackgroundURL)
        return;
    const std::optional<QImage> decoded = m_defaultDecode.result();
    m_defaultDecode = {};
    const QUrl url = *m_defaultBackgroundURL;
    const auto isDefault = [&url](const WallpaperItem &item) { return item.url == url; };
    if (!decoded || decoded->isNull()) {
        m_defaultBackgroundURL.reset();
        if (m_wallpaperImages.removeIf(isDefault) > 0)
            Q_EMIT wallpaperImagesChanged();
        if (m_selectedWallpaperURL == url)
            setSelectedWallpaperURL(std::nullopt);
        if (m_config.backgroundImageURL == url)
            showConfig(ScreenshotStyleConfig());
        return;
    }
    if (std::none_of(m_wallpaperImages.cbegin(), m_wallpaperImages.cend(), isDefault))
        m_unlistedDefault = *decoded;
}

void ScreenshotEditorViewModel::listDefaultPicture() {
    if (!m_unlistedDefault || !m_defaultBackgroundURL)
        return;
    const QImage picture = *m_unlistedDefault;
    m_unlistedDefault.reset();
    const QUrl url = *m_defaultBackgroundURL;
    const bool listed = std::any_of(m_wallpaperImages.cbegin(), m_wallpaperImages.cend(),
                                    [&url](const WallpaperItem &item) { return item.url == url; });
    if (listed)
        return;
    m_wallpaperImages.prepend(WallpaperItem{url, thumbnailOf(m_pictures, url, picture)});
    Q_EMIT wallpaperImagesChanged();
}

ScreenshotEditorViewModel::~ScreenshotEditorViewModel() = default;

QString ScreenshotEditorViewModel::defaultBackgroundPath() {
    return DataPaths::find(QStringLiteral("public/Black and White Gradient Macbook Wallpaper_Texture.png"));
}

std::optional<QUrl> ScreenshotEditorViewModel::defaultBackgroundURLFor() {
    const QString path = defaultBackgroundPath();
    if (path.isEmpty())
        return std::nullopt;
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
}

QString ScreenshotEditorViewModel::runImageFileDialog() {
    //% "Select an image for background"
    QFileDialog dialog(QApplication::activeWindow(), qtTrId("Select an image for background"));
    // A dialog is a window of its own and does not take the editor window's palette by itself.
    dialog.setPalette(EditorPalette::dark());
    dialog.setDirectory(picturesFolder());
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    //% "Images"
    dialog.setNameFilter(qtTrId("Images") +
                         QStringLiteral(" (*.png *.jpg *.jpeg *.heic *.heif *.tif *.tiff *.webp)"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void ScreenshotEditorViewModel::replaceImage(const QImage &image) {
    if (image.isNull())
        return;
    m_originalImage = image;
    Q_EMIT imageChanged();
    zoomToFit();
}

QSizeF ScreenshotEditorViewModel::imagePointSize() const {
    return m_originalImage.deviceIndependentSize();
}

void ScreenshotEditorViewModel::setConfig(const ScreenshotStyleConfig &config) {
    if (config == m_config)
        return;
    const bool couldUndo = canUndo(), couldRedo = canRedo();
    m_history.recordChange(m_config, config);
    showConfig(config);
    noteHistory(couldUndo, couldRedo);
}

void ScreenshotEditorViewModel::showConfig(const ScreenshotStyleConfig &config) {
    if (config == m_config)
        return;
    m_config = config;
    Q_EMIT configChanged();
}

void ScreenshotEditorViewModel::noteHistory(bool couldUndo, bool couldRedo) {
    if (couldUndo != canUndo() || couldRedo != canRedo())
        Q_EMIT historyChanged();
}

void ScreenshotEditorViewModel::beginStyleGroup() {
    m_history.beginGroup();
}

void ScreenshotEditorViewModel::endStyleGroup() {
    const bool couldUndo = canUndo(), couldRedo = canRedo();
    m_history.endGroup(m_config);
    noteHistory(couldUndo, couldRedo);
}

void ScreenshotEditorViewModel::undo() {
    const bool couldUndo = canUndo(), couldRedo = canRedo();
    restore(m_history.undo(m_config));
    noteHistory(couldUndo, couldRedo);
}

void ScreenshotEditorViewModel::redo() {
    const bool couldUndo = canUndo(), couldRedo = canRedo();
    restore(m_history.redo(m_config));
    noteHistory(couldUndo, couldRedo);
}

ScreenshotStyleConfig ScreenshotEditorViewModel::prepared(const ScreenshotStyleConfig &style) const {
    ScreenshotStyleConfig next = withAvailablePicture(style, m_defaultBackgroundURL);
    next.zoom = m_config.zoom;
    return next;
}

void ScreenshotEditorViewModel::applyStyle(const ScreenshotStyleConfig &style) {
    finishStart(); // which default picture stands in for a missing one
    const ScreenshotStyleConfig next = prepared(style);
    if (next.backgroundImageURL)
        setSelectedWallpaperURL(next.backgroundImageURL);
    setConfig(next);
}

void ScreenshotEditorViewModel::startWithStyle(const ScreenshotStyleConfig &style) {
    finishStart(); // which default picture stands in for a missing one
    const ScreenshotStyleConfig next = prepared(style);
    if (next.backgroundImageURL)
        setSelectedWallpaperURL(next.backgroundImageURL);
    showConfig(next);
}

void ScreenshotEditorViewModel::restore(const std::optional<ScreenshotStyleConfig> &config) {
    if (!config)
        return;
    // The grid marks the picture the restored style draws.
    if (config->backgroundImageURL)
        setSelectedWallpaperURL(config->backgroundImageURL);
    showConfig(*config);
}

void ScreenshotEditorViewModel::setZoom(double zoom) {
    ScreenshotStyleConfig next = m_config;
    next.zoom = zoom;
    setConfig(next);
}

void ScreenshotEditorViewModel::setPan(SizeD offset, SizeD lastOffset) {
    if (offset == m_offset && lastOffset == m_lastOffset)
        return;
    m_offset = offset;
    m_lastOffset = lastOffset;
    Q_EMIT panChangedSignal();
}

void ScreenshotEditorViewModel::setSelectedWallpaperURL(const std::optional<QUrl> &url) {
    if (url == m_selectedWallpaperURL)
        return;
    m_selectedWallpaperURL = url;
    Q_EMIT selectedWallpaperURLChanged();
}

void ScreenshotEditorViewModel::editorAppeared() {
    // `this` as the context: the completion is dropped if the editor is gone by then.
    m_wallpapers.loadWallpapers(this, [this](const QList<WallpaperItem> &list) { mergeWallpapers(list); });
    // Fitted now when the canvas area is known, so the first paint is already at its zoom; the
    // delayed fit still follows a window manager that resizes the window after mapping it.
    if (m_canvasSize.width > 0 && m_canvasSize.height > 0)
        runFit(true);
    zoomToFit();
}

void ScreenshotEditorViewModel::canvasAreaChanged(SizeD size) {
    if (!(size == m_canvasSize)) {
        m_canvasSize = size;
        Q_EMIT canvasSizeChanged();
    }
    scheduleFit(false);
}

void ScreenshotEditorViewModel::zoomToFit() {
    scheduleFit(true);
}

void ScreenshotEditorViewModel::scheduleFit(bool clearPan) {
    // Each call schedules its own run; each run reads the values current when it fires.
    QTimer::singleShot(fitDelayMs, this, [this, clearPan] { runFit(clearPan); });
}

void ScreenshotEditorViewModel::runFit(bool clearPan) {
    // The whole canvas, so a social-media size or a frame is shown entire too.
    setZoom(ZoomRules::fitZoom(m_canvasSize, CanvasGeometry::compositionSize(m_config, imagePointSize())));
    if (clearPan)
        setPan({}, {});
}

void ScreenshotEditorViewModel::zoomIn() {
    setZoom(ZoomRules::zoomedIn(m_config.zoom));
}

void ScreenshotEditorViewModel::zoomOut() {
    setZoom(ZoomRules::zoomedOut(m_config.zoom));
}

void ScreenshotEditorViewModel::magnify(double factor) {
    setZoom(ZoomRules::magnified(m_config.zoom, factor));
}

void ScreenshotEditorViewModel::panChanged(SizeD translation) {
    setPan(translation, m_lastOffset);
}

void ScreenshotEditorViewModel::panEnded(SizeD translation) {
    setPan({}, {m_lastOffset.width + translation.width, m_lastOffset.height + translation.height});
}

void ScreenshotEditorViewModel::resetPosition() {
    setPan({}, {});
    ScreenshotStyleConfig next = m_config;
    next.rotation = 0;
    setConfig(next);
}

void ScreenshotEditorViewModel::mergeWallpapers(const QList<WallpaperItem> &list) {
    QSet<QUrl> known;
    for (const WallpaperItem &item : std::as_const(m_wallpaperImages))
        known.insert(item.url);
    bool added = false;
    for (const WallpaperItem &item : list) {
        // Also skips a URL listed twice in `list` itself: the grid identifies entries by URL.
        if (known.contains(item.url))
            continue;
        known.insert(item.url);
        m_wallpaperImages.append(item);
        added = true;
    }
    if (added)
        Q_EMIT wallpaperImagesChanged();
}

void ScreenshotEditorViewModel::useBackgroundURL(const QUrl &url) {
    setSelectedWallpaperURL(url);
    setConfig(withBackgroundImage(m_config, url));
}

void ScreenshotEditorViewModel::selectWallpaper(const WallpaperItem &item) {
    useBackgroundURL(item.url);
}

void ScreenshotEditorViewModel::selectBackgroundImage() {
    if (!m_fileChooser)
        return;
    const QString path = m_fileChooser();
    if (path.isEmpty())
        return;
    // Decoded on the thread pool: a 100-megapixel picture takes most of a second, which the
    // editor must not freeze for. Only the latest import counts when it ends; one whose picture
    // the user has replaced meanwhile is listed but not selected.
    const quint64 ticket = ++m_importTicket;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const std::optional<QUrl> backgroundAtStart = m_config.backgroundImageURL;
    setImporting(true);
    QPointer<ScreenshotEditorViewModel> self(this);
    QThreadPool::globalInstance()->start([self, &pictures = m_pictures, absolute, ticket, backgroundAtStart] {
        QImage thumbnail;
        if (isVideoPath(absolute)) {
            if (const std::optional<QImage> image = loadImageFile(absolute))
                thumbnail = resizedToFit(*image, thumbnailBox).value_or(*image);
        } else {
            // A still picture is decoded once, for its thumbnail and the canvas alike.
            const QUrl url = QUrl::fromLocalFile(absolute);
            if (const std::optional<QImage> made = pictures.thumbnail(url, thumbnailBox))
                thumbnail = *made;
            else if (const std::optional<QImage> image = pictures.load(url))
                thumbnail = *image;
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, absolute, ticket, backgroundAtStart, thumbnail] {
                if (self && self->m_importTicket == ticket)
                    self->finishImport(absolute, thumbnail,
                                       self->m_config.backgroundImageURL == backgroundAtStart);
            },
            Qt::QueuedConnection);
    });
}

void ScreenshotEditorViewModel::finishImport(const QString &path, const QImage &thumbnail, bool select) {
    setImporting(false);
    if (thumbnail.isNull())
        return;
    const QUrl url = QUrl::fromLocalFile(path);
    const bool listed = std::any_of(m_wallpaperImages.cbegin(), m_wallpaperImages.cend(),
                                    [&url](const WallpaperItem &item) { return item.url == url; });
    if (!listed) {
        m_wallpaperImages.prepend(WallpaperItem{url, thumbnail});
        Q_EMIT wallpaperImagesChanged();
    }
    m_wallpapers.addWallpaper(url, thumbnail);
    if (select)
        useBackgroundURL(url);
}

void ScreenshotEditorViewModel::setImporting(bool importing) {
    if (m_importing == importing)
        return;
    m_importing = importing;
    Q_EMIT importingChanged(importing);
}

void ScreenshotEditorViewModel::randomizeGradient() {
    const GradientRandomSource random = m_randomSource ? *m_randomSource : GradientRandomSource::system();
    // Five successive records, each one change further, so observers see every step; one undo
    // step takes them all back.
    beginStyleGroup();
    for (const ScreenshotStyleConfig &step : randomizedGradientSteps(m_config, random))
        setConfig(step);
    endStyleGroup();
}

void ScreenshotEditorViewModel::copyImage() {
    if (!m_render)
        return;
    const double scale = ScreenshotRenderer::exportScaleFor(
        m_config, m_originalImage.isNull() ? QSizeF(0, 0) : m_originalImage.deviceIndependentSize());
    if (scale <= 0) {
        if (onCopyFailed)
            onCopyFailed();
        return;
    }
    // Looked up now: the kept pictures go when the editor closes, which Copy does at once.
    std::optional<QImage> kept;
    if (drawsPicture(m_config))
        kept = m_pictures.find(*m_config.backgroundImageURL, pictureSizeNeeded(m_originalImage, m_config));
    QFuture<QImage> picture =
        QtConcurrent::run([render = m_render, &pictures = m_pictures, image = m_originalImage,
                           config = m_config, kept = std::move(kept)] {
            const std::optional<QImage> made =
                render(image, config, kept ? kept : exportBackground(pictures, image, config));
            return made ? *made : QImage();
        });
    if (onCopy)
        onCopy(picture, scale);
}

std::optional<QImage> ScreenshotEditorViewModel::renderNow() const {
    if (!m_render)
        return std::nullopt;
    return m_render(m_originalImage, m_config, exportBackground(m_pictures, m_originalImage, m_config));
}

std::optional<QImage> ScreenshotEditorViewModel::exportedImage() const {
    std::optional<QImage> image = renderNow();
    if (image && image->isNull())
        image.reset();
    return image;
}

QImage ScreenshotEditorViewModel::renderedImage() const {
    if (!m_render)
        return m_originalImage;
    const std::optional<QImage> image = renderNow();
    return image && !image->isNull() ? *image : m_originalImage;
}

} // namespace quarlo
