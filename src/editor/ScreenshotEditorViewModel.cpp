#include "editor/ScreenshotEditorViewModel.h"

ScreenshotEditorViewModel::ScreenshotEditorViewModel(const QImage &image, QObject *parent)
    : QObject(parent)
    , m_originalImage(image)
{
}
ScreenshotEditorViewModel::~ScreenshotEditorViewModel() = default;
void ScreenshotEditorViewModel::setConfig(const ScreenshotStyleConfig &config)
{
    if (config == m_config)
        return;
    m_config = config;
    Q_EMIT configChanged();
}
void ScreenshotEditorViewModel::editorAppeared() {}
void ScreenshotEditorViewModel::canvasAreaChanged(SizeD) {}
void ScreenshotEditorViewModel::zoomToFit() {}
void ScreenshotEditorViewModel::zoomIn() {}
void ScreenshotEditorViewModel::zoomOut() {}
void ScreenshotEditorViewModel::magnify(double) {}
void ScreenshotEditorViewModel::panChanged(SizeD) {}
void ScreenshotEditorViewModel::panEnded(SizeD) {}
void ScreenshotEditorViewModel::resetPosition() {}
void ScreenshotEditorViewModel::mergeWallpapers(const QList<WallpaperItem> &) {}
void ScreenshotEditorViewModel::selectWallpaper(const WallpaperItem &) {}
void ScreenshotEditorViewModel::selectBackgroundImage() {}
void ScreenshotEditorViewModel::randomizeGradient() {}
void ScreenshotEditorViewModel::copyImage() {}
QImage ScreenshotEditorViewModel::renderedImage() const { return m_originalImage; }
