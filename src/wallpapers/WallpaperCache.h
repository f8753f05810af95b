#pragma once
// The run-long list of wallpapers found on this machine. One scan per run on a background thread;
// completions are called on the main thread with the whole list (at once when already loaded).
#include "wallpapers/WallpaperItem.h"
#include <QList>
#include <QObject>
#include <functional>

class WallpaperCache : public QObject {
    Q_OBJECT
public:
    static WallpaperCache &shared();

    // Calls `completion` (while `context` lives) with the whole list once it is loaded.
    void loadWallpapers(const QObject *context, std::function<void(const QList<WallpaperItem> &)> completion);
    // Puts the pair at the front unless the URL is already listed.
    void addWallpaper(const QUrl &url, const QImage &image);
};
