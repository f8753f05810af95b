#pragma once
// The wallpapers offered for the image background: a spinner row while the list is empty,
// otherwise a scroll area (at most 200 points tall) with an adaptive grid of thumbnails in list
// order. Choosing one runs the editor state's selectWallpaper. The grid is rebuilt only when the
// list changes; the selection outline follows selectedWallpaperURL.
#include <QList>
#include <QWidget>

class QScrollArea;
class QVBoxLayout;

namespace quarlo {

class ScreenshotEditorViewModel;
class WallpaperThumbnail;

class WallpaperList : public QWidget {
    Q_OBJECT
public:
    explicit WallpaperList(ScreenshotEditorViewModel *model, QWidget *parent = nullptr);

    static constexpr int maximumGridHeight = 200;

    bool isLoading() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitHeight();
    void fitGrid();
    void rebuild();
    void refreshSelection();

    ScreenshotEditorViewModel *m_model;
    QVBoxLayout *m_stack = nullptr;
    QWidget *m_loading = nullptr;
    QScrollArea *m_scroll = nullptr;
    QList<WallpaperThumbnail *> m_thumbnails;
};

} // namespace quarlo
