#include "wallpapers/WallpaperCache.h"

#include "wallpapers/WallpaperScan.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThreadPool>
#include <algorithm>

namespace quarlo {

WallpaperCache::WallpaperCache(WallpaperSources sources, QObject *parent)
    : QObject(parent)
    , m_sources(std::move(sources)) {}

void WallpaperCache::loadWallpapers(const QObject *context,
                                    std::function<void(const QList<WallpaperItem> &)> completion) {
    if (!completion)
        return;
    if (m_isLoaded) {
        completion(m_wallpapers);
        return;
    }
    m_callbacks.append({context, context != nullptr, std::move(completion)});
    if (m_isLoading)
        return;
    m_isLoading = true;
    QPointer<WallpaperCache> self(this);
    const WallpaperSources sources = m_sources;
    QThreadPool::globalInstance()->start([self, sources] {
        const QList<WallpaperItem> found = WallpaperScan::scan(sources);
        // Handed to the application object, which outlives every cache; whether this cache still
        // exists is then decided on the main thread, where caches are destroyed.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, found] {
                if (self)
                    self->finishScan(found);
            },
            Qt::QueuedConnection);
    });
}

void WallpaperCache::finishScan(const QList<WallpaperItem> &found) {
    // Until now the list holds only what addWallpaper put there (imports made while the scan ran);
    // those stay at the front, ahead of the scan's own list, instead of being dropped.
    QList<WallpaperItem> list = m_wallpapers;
    for (const WallpaperItem &item : found) {
        const bool added = std::any_of(m_wallpapers.cbegin(), m_wallpapers.cend(),
                                       [&](const WallpaperItem &a) { return a.url == item.url; });
        if (!added)
            list.append(item);
    }
    m_wallpapers = list;
    m_isLoaded = true;
    m_isLoading = false;
    const QList<Callback> callbacks = std::exchange(m_callbacks, {});
    for (const Callback &callback : callbacks) {
        if (!callback.hasContext || callback.context)
            callback.completion(m_wallpapers);
    }
}

void WallpaperCache::addWallpaper(const QUrl &url, const QImage &image) {
    for (const WallpaperItem &item : std::as_const(m_wallpapers)) {
        if (item.url == url)
            return;
    }
    m_wallpapers.prepend({url, image});
}

} // namespace quarlo
