#include "wallpapers/DecodedPictureCache.h"

#include "wallpapers/BackgroundImageLoader.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QThreadPool>
#include <future>
#include <list>

namespace quarlo {

namespace {

// Enough for the default picture and one or two the user picked; a 3000 x 2000 picture is 24 MB,
// and a picture near the decode cap (400 MB) is never kept.
constexpr std::size_t maxEntries = 3;
constexpr qsizetype maxBytes = 160 * 1024 * 1024;
// Thumbnails are kept up to the size of a 400 x 300 one, under half a megabyte each.
constexpr std::size_t maxThumbnails = 8;
constexpr qsizetype maxThumbnailBytes = 400 * 300 * 4;

template<typename Entry> qsizetype keptBytes(const std::list<Entry> &list) {
    qsizetype total = 0;
    for (const Entry &entry : list)
        total += entry.picture.sizeInBytes();
    return total;
}

} // namespace

DecodedPictureCache::~DecodedPictureCache() {
    // A background load or an export on the pool may still be inside (or about to enter) a call.
    QThreadPool::globalInstance()->waitForDone();
}

std::optional<DecodedPictureCache::Key> DecodedPictureCache::keyFor(const QUrl &url, QSize minimumSize) {
    if (!url.isLocalFile())
        return std::nullopt;
    const QFileInfo info(url.toLocalFile());
    if (!info.isFile())
        return std::nullopt;
    const QString suffix = info.suffix().toLower();
    const bool sizeMatters = !isVideoPath(info.filePath()) && (suffix == u"jpg" || suffix == u"jpeg");
    return Key{info.absoluteFilePath(), info.size(), info.lastModified(),
               sizeMatters && minimumSize.isValid() ? minimumSize : QSize()};
}

std::optional<QImage> DecodedPictureCache::lookUp(const Key &key) {
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->key == key) {
            m_entries.splice(m_entries.begin(), m_entries, it);
            return m_entries.front().picture;
        }
    }
    return std::nullopt;
}

std::optional<QImage> DecodedPictureCache::find(const QUrl &url, QSize minimumSize) {
    const std::optional<Key> key = keyFor(url, minimumSize);
    if (!key)
        return std::nullopt;
    QMutexLocker lock(&m_mutex);
    return lookUp(*key);
}

std::optional<QImage> DecodedPictureCache::load(const QUrl &url, QSize minimumSize) {
    const std::optional<Key> key = keyFor(url, minimumSize);
    if (!key)
        return loadBackgroundForURL(url, minimumSize);
    std::promise<std::optional<QImage>> promise;
    int startedIn = 0;
    {
        QMutexLocker lock(&m_mutex);
        if (std::optional<QImage> kept = lookUp(*key))
            return kept;
        for (const Pending &under : m_pending) {
            if (under.key == *key) {
                const std::shared_future<std::optional<QImage>> picture = under.picture;
                lock.unlock();
                return picture.get();
            }
        }
        ++m_decodes;
        startedIn = m_generation;
        m_pending.push_back(Pending{*key, promise.get_future().share()});
    }
    // Decoded outside the lock; whoever asks for the same picture meanwhile waits for this one.
    std::optional<QImage> picture = loadBackgroundForURL(url, minimumSize);
    QMutexLocker lock(&m_mutex);
    m_pending.remove_if([&](const Pending &under) { return under.key == *key; });
    promise.set_value(picture);
    if (picture && startedIn == m_generation && !lookUp(*key) && picture->sizeInBytes() <= maxBytes) {
        m_entries.push_front(Entry{*key, *picture});
        while (m_entries.size() > maxEntries || keptBytes(m_entries) > maxBytes)
            m_entries.pop_back();
    }
    return picture;
}

std::optional<QImage> DecodedPictureCache::findThumbnail(const QUrl &url, QSize box) {
    const std::optional<Key> key = keyFor(url, QSize());
    if (!key)
        return std::nullopt;
    QMutexLocker lock(&m_mutex);
    for (auto it = m_thumbnails.begin(); it != m_thumbnails.end(); ++it) {
        if (it->key == *key && it->box == box) {
            m_thumbnails.splice(m_thumbnails.begin(), m_thumbnails, it);
            return m_thumbnails.front().image;
        }
    }
    return std::nullopt;
}

std::optional<QImage> DecodedPictureCache::thumbnail(const QUrl &url, QSize box) {
    if (std::optional<QImage> kept = findThumbnail(url, box))
        return kept;
    const std::optional<Key> key = keyFor(url, QSize());
    const std::optional<QImage> picture = load(url);
    if (!picture)
        return std::nullopt;
    std::optional<QImage> made = resizedToFit(*picture, box);
    if (!made || !key || made->sizeInBytes() > maxThumbnailBytes)
        return made;
    QMutexLocker lock(&m_mutex);
    // One thumbnail per file and box: one of the file as it was before goes.
    m_thumbnails.remove_if(
        [&](const Thumbnail &thumbnail) { return thumbnail.key.path == key->path && thumbnail.box == box; });
    m_thumbnails.push_front(Thumbnail{*key, box, *made});
    while (m_thumbnails.size() > maxThumbnails)
        m_thumbnails.pop_back();
    return made;
}

void DecodedPictureCache::clear() {
    std::list<Entry> gone;
    {
        QMutexLocker lock(&m_mutex);
        gone.swap(m_entries);
        ++m_generation;
    }
}

void DecodedPictureCache::clearThumbnails() {
    std::list<Thumbnail> gone;
    QMutexLocker lock(&m_mutex);
    gone.swap(m_thumbnails);
}

int DecodedPictureCache::decodeCount() const {
    QMutexLocker lock(&m_mutex);
    return m_decodes;
}

} // namespace quarlo
