#pragma once
// One wallpaper offered in the background panel: its file URL and a thumbnail (at most 400 x 300).
#include <QImage>
#include <QUrl>

namespace quarlo {

struct WallpaperItem {
    QUrl url;
    QImage image;
};

} // namespace quarlo
