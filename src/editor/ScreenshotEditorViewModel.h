#pragma once
// The state of one editor window: the style being edited, the wallpapers offered, the canvas area
// size, the pan, and the editor's commands. Every change of a field emits its signal; panels and
// the canvas redraw from the new values. Main thread only.
//
// Guarantees: every zoom command except the fit keeps config().zoom within 10...300; the fit never
// exceeds 100. Deferred fits (0.1 s) and wallpaper callbacks are bound to this object and do
// nothing once it is gone. No URL occurs twice in wallpaperImages. Failures (missing default
// background, cancelled or unreadable import, a render that gives nothing) change nothing.
//
// Seams for tests: the default-background path and the file chooser are injectable; the render
// step and the randomness of randomizeGradient too.
#include "editor/EditorServices.h"
#include "editor/StyleHistory.h"
#include "editor/panels/GradientRandomizer.h"
#include "style/ScreenshotStyleConfig.h"
#include "wallpapers/WallpaperItem.h"
#include <QFuture>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSizeF>
#include <QUrl>
#include <functional>
#include <optional>

namespace quarlo {

class ScreenshotEditorViewModel : public QObject {
    Q_OBJECT
public:
    // Asks for one image file; an empty string when cancelled.
    using FileChooser = std::function<QString()>;
    // The export of a capture in a style, with the style's background picture already decoded
    // (nothing when the style draws none or its file gave none). Runs on the thread pool for Copy.
    using RenderFunction = std::function<std::optional<QImage>(const QImage &, const ScreenshotStyleConfig &,
                                                               const std::optional<QImage> &background)>;
    // The export being composed on the thread pool (a null picture when it could not be drawn),
    // and its pixels per point, known at once.
    using CopyFunction = std::function<void(const QFuture<QImage> &picture, double scale)>;

    // Loads the default background from the program's data folder. The wallpapers offered come
    // from `services.wallpapers`, and imported pictures are added to it; background pictures are
    // decoded through `services.pictures`, saved styles' previews kept in `services.previews`.
    // All three outlive the model.
    ScreenshotEditorViewModel(const QImage &image, const EditorServices &services, QObject *parent = nullptr);
    // Same, with the default background read from `defaultBackgroundPath` (empty: none).
    ScreenshotEditorViewModel(const QImage &image, const EditorServices &services,
                              const QString &defaultBackgroundPath, QObject *parent = nullptr);
    // The default picture's decode takes longer than the editor's widgets take to build, so the
    // editor has it done on the thread pool meanwhile: this constructor returns at once, the
    // style already naming the picture when its file is there, and finishStart() takes the decode
    // in. In between, the model is as the first constructor leaves it when the picture loads,
    // except that its wallpaper may not be listed yet.
    enum class DefaultBackground { decodedOnPool };
    ScreenshotEditorViewModel(const QImage &image, const EditorServices &services, DefaultBackground,
                              const QString &defaultBackgroundPath, QObject *parent = nullptr);
    ~ScreenshotEditorViewModel() override;

    // Waits for the default picture's decode begun by the constructor. A picture whose thumbnail
    // an earlier editor of the run left is listed from the start; any other waits for
    // listDefaultPicture(). When it gave no picture, the style goes back to the plain default, as
    // the other constructors leave it. Emits the changes. Does nothing when there is nothing to
    // wait for; applying or starting with a style calls it first.
    void finishStart();
    // The decode begun by the constructor is still to be taken in by finishStart().
    bool isStarting() const { return m_defaultDecode.isValid(); }
    // Lists the default picture whose thumbnail finishStart() left to be made: the editor has it
    // made once its canvas is on screen, which matters more than the thumbnail.
    void listDefaultPicture();

    // Where the default background picture is looked for; empty when it is not installed.
    static QString defaultBackgroundPath();
    // The same as a file URL; none when it is not installed.
    static std::optional<QUrl> defaultBackgroundURLFor();
    // The open-file dialog "Select an image for background" (one existing image file).
    static QString runImageFileDialog();

    // The decoded background pictures this editor shares with its canvas and previews.
    DecodedPictureCache &pictures() const { return m_pictures; }
    // The saved styles' previews, drawn once for every editor.
    StylePreviews &stylePreviews() const { return m_stylePreviews; }

    const ScreenshotStyleConfig &config() const { return m_config; }
    // Replaces the style record whole (controls copy config(), change one member, set it back).
    // Each change is one undo step, except inside a style group.
    void setConfig(const ScreenshotStyleConfig &config);

    // Undo and redo of the style record (the display zoom stays). Changes between begin and end
    // of a group (a press and release of the pointer, Randomize) are one step.
    void beginStyleGroup();
    void endStyleGroup();
    void undo();
    void redo();
    bool canUndo() const { return m_history.canUndo(); }
    bool canRedo() const { return m_history.canRedo(); }

    // Puts a saved style in place of the current one as one undo step. The display zoom stays;
    // a background picture that is gone gives the default picture.
    void applyStyle(const ScreenshotStyleConfig &style);
    // The same for the style an editor opens with: no undo step.
    void startWithStyle(const ScreenshotStyleConfig &style);
    // The default background picture (none when it is not installed).
    const std::optional<QUrl> &defaultBackgroundURL() const { return m_defaultBackgroundURL; }

    const QList<WallpaperItem> &wallpaperImages() const { return m_wallpaperImages; }
    SizeD canvasSize() const { return m_canvasSize; }
    SizeD offset() const { return m_offset; }
    SizeD lastOffset() const { return m_lastOffset; }
    const std::optional<QUrl> &selectedWallpaperURL() const { return m_selectedWallpaperURL; }
    const QImage &originalImage() const { return m_originalImage; }
    // Puts another picture in place of the screenshot (a dropped or pasted one); the style stays,
    // the zoom is fitted anew. A null image changes nothing.
    void replaceImage(const QImage &image);
    // The captured image's size in points (one point per device-independent pixel).
    QSizeF imagePointSize() const;
    // offset + lastOffset: where the pan has moved the composition.
    SizeD totalPan() const {
        return {m_offset.width + m_lastOffset.width, m_offset.height + m_lastOffset.height};
    }

    void editorAppeared();
    void canvasAreaChanged(SizeD size);
    void zoomToFit();
    void zoomIn();
    void zoomOut();
    void magnify(double factor);
    void panChanged(SizeD translation);
    void panEnded(SizeD translation);
    void resetPosition();
    void mergeWallpapers(const QList<WallpaperItem> &list);
    void selectWallpaper(const WallpaperItem &item);
    // Asks for a picture and imports it in the background (see isImporting); once decoded it is
    // listed first among the wallpapers and, unless the background changed meanwhile, selected.
    void selectBackgroundImage();
    // An import is being decoded.
    bool isImporting() const { return m_importing; }
    void randomizeGradient();
    // Hands the export to onCopy at once, composed on the thread pool from the picture the canvas
    // already shows; a canvas too large to export goes to onCopyFailed instead.
    void copyImage();
    QImage renderedImage() const;
    // The rendered picture, or nothing when the canvas cannot be drawn (too large even at one
    // pixel per point): for Save As and Open With, which must not write the bare capture instead.
    std::optional<QImage> exportedImage() const;

    // Receives the export of copyImage (the editor window puts it on the clipboard).
    CopyFunction onCopy;
    // Told when copyImage has no picture to hand over (a canvas too large even at one pixel per
    // point), so the user hears why nothing was copied.
    std::function<void()> onCopyFailed;
    // Replaces the modal dialog of selectBackgroundImage.
    void setFileChooser(FileChooser chooser) { m_fileChooser = std::move(chooser); }
    // Replaces the export renderer of renderedImage and copyImage.
    void setRenderFunction(RenderFunction render) { m_render = std::move(render); }
    void setGradientRandomSource(GradientRandomSource source) { m_randomSource = std::move(source); }

    // The delay of the deferred fit, in milliseconds.
    static constexpr int fitDelayMs = 100;

Q_SIGNALS:
    void configChanged();
    void wallpaperImagesChanged();
    void canvasSizeChanged();
    // offset or lastOffset changed.
    void panChangedSignal();
    void selectedWallpaperURLChanged();
    // canUndo or canRedo may have changed.
    void historyChanged();
    // originalImage was replaced.
    void imageChanged();
    void importingChanged(bool importing);

private:
    // The decode of the picture at `path` begun on the pool, and the style naming it.
    void beginDefaultBackground(const QString &path);
    void finishImport(const QString &path, const QImage &thumbnail, bool select);
    void setImporting(bool importing);
    void scheduleFit(bool clearPan);
    void runFit(bool clearPan);
    void setZoom(double zoom);
    void setPan(SizeD offset, SizeD lastOffset);
    void setSelectedWallpaperURL(const std::optional<QUrl> &url);
    void useBackgroundURL(const QUrl &url);
    // Shows `config` without making an undo step.
    void showConfig(const ScreenshotStyleConfig &config);
    void restore(const std::optional<ScreenshotStyleConfig> &config);
    ScreenshotStyleConfig prepared(const ScreenshotStyleConfig &style) const;
    void noteHistory(bool couldUndo, bool couldRedo);
    std::optional<QImage> renderNow() const;

    WallpaperCache &m_wallpapers;
    DecodedPictureCache &m_pictures;
    StylePreviews &m_stylePreviews;
    ScreenshotStyleConfig m_config;
    QList<WallpaperItem> m_wallpaperImages;
    SizeD m_canvasSize;
    SizeD m_offset;
    SizeD m_lastOffset;
    std::optional<QUrl> m_selectedWallpaperURL;
    QImage m_originalImage;
    StyleHistory m_history;
    std::optional<QUrl> m_defaultBackgroundURL;
    QFuture<std::optional<QImage>> m_defaultDecode; // until finishStart()
    std::optional<QImage> m_unlistedDefault;        // decoded, its thumbnail still to make

    FileChooser m_fileChooser;
    quint64 m_importTicket = 0; // the latest import; an earlier one's result is dropped
    bool m_importing = false;
    RenderFunction m_render;
    std::optional<GradientRandomSource> m_randomSource;
};

} // namespace quarlo
