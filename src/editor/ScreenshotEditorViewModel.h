#pragma once
// The state of one editor window: the style being edited, the wallpapers offered, the canvas area
// size, the pan, and the editor's commands. Every change of a field emits its signal; panels and
// the canvas redraw from the new values. Main thread only.
#include "style/ScreenshotStyleConfig.h"
#include "wallpapers/WallpaperItem.h"
#include <QImage>
#include <QList>
#include <QObject>
#include <QUrl>
#include <functional>
#include <optional>

class ScreenshotEditorViewModel : public QObject {
    Q_OBJECT
public:
    explicit ScreenshotEditorViewModel(const QImage &image, QObject *parent = nullptr);
    ~ScreenshotEditorViewModel() override;

    const ScreenshotStyleConfig &config() const { return m_config; }
    // Replaces the style record whole (controls copy config(), change one member, set it back).
    void setConfig(const ScreenshotStyleConfig &config);

    const QList<WallpaperItem> &wallpaperImages() const { return m_wallpaperImages; }
    SizeD canvasSize() const { return m_canvasSize; }
    SizeD offset() const { return m_offset; }
    SizeD lastOffset() const { return m_lastOffset; }
    const std::optional<QUrl> &selectedWallpaperURL() const { return m_selectedWallpaperURL; }
    const QImage &originalImage() const { return m_originalImage; }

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
    void selectBackgroundImage();
    void randomizeGradient();
    void copyImage();
    QImage renderedImage() const;

    // Receives the rendered picture of copyImage (the editor window puts it on the clipboard).
    std::function<void(const QImage &)> onCopy;

Q_SIGNALS:
    void configChanged();
    void wallpaperImagesChanged();
    void canvasSizeChanged();
    void panChangedSignal();
    void selectedWallpaperURLChanged();

private:
    ScreenshotStyleConfig m_config;
    QList<WallpaperItem> m_wallpaperImages;
    SizeD m_canvasSize;
    SizeD m_offset;
    SizeD m_lastOffset;
    std::optional<QUrl> m_selectedWallpaperURL;
    QImage m_originalImage;
};
