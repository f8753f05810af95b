#include "wallpapers/WallpaperCache.h"

WallpaperCache &WallpaperCache::shared() {
    static WallpaperCache cache;
    return cache;
}

void WallpaperCache::loadWallpapers(const QObject *,
                                    std::function<void(const QList<WallpaperItem> &)> completion) {
    completion({});
}

void WallpaperCache::addWallpaper(const QUrl &, const QImage &) {}
