#pragma once
// One wallpaper of the image background grid: the picture scaled to fill 50 x 34, clipped to
// corner radius 5, outlined white when it is the selected wallpaper.
#include <QAbstractButton>
#include <QImage>

namespace quarlo {

class WallpaperThumbnail : public QAbstractButton {
    Q_OBJECT
public:
    explicit WallpaperThumbnail(const QImage &image, QWidget *parent = nullptr);

    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_scaled;
    bool m_selected = false;
};

} // namespace quarlo
