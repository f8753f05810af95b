#pragma once
// The run-long list of wallpapers found on this machine. One scan per run on a background thread;
// completions are called on the main thread with the whole list (at once when already loaded),
// each exactly once and in request order. Pictures added with addWallpaper before the scan
// result arrives stay at the front of the list it delivers. The application object owns the one
// over WallpaperSources::forThisDesktop() and hands it to the editors. Main thread only.
#include "wallpapers/WallpaperItem.h"
#include "wallpapers/WallpaperSources.h"
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

namespace quarlo {

class WallpaperCache : public QObject {
    Q_OBJECT
public:
    // A cache over `sources` (tests: a scratch folder).
    explicit WallpaperCache(WallpaperSources sources, QObject *parent = nullptr);

    // Calls `completion` with the whole list once it is loaded. With a `context`, only while the
    // context lives; with none, always.
    void loadWallpapers(const QObject *context, std::function<void(const QList<WallpaperItem> &)> completion);
    // Puts the pair at the front unless the URL is already listed.
    void addWallpaper(const QUrl &url, const QImage &image);

    const QList<WallpaperItem> &wallpapers() const { return m_wallpapers; }
    bool isLoaded() const { return m_isLoaded; }
    bool isLoading() const { return m_isLoading; }

private:
    struct Callback {
        QPointer<const QObject> context;
        bool hasContext = false;
        std::function<void(const QList<WallpaperItem> &)> completion;
    };

    void finishScan(const QList<WallpaperItem> &found);

    WallpaperSources m_sources;
    QList<WallpaperItem> m_wallpapers;
    QList<Callback> m_callbacks;
    bool m_isLoaded = false;
    bool m_isLoading = false;
};

} // namespace quarlo
