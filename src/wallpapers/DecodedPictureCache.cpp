#include "wallpapers/DecodedPictureCache.h"

#include "wallpapers/BackgroundImageLoader.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <future>
#include <list>

namespace {

// Enough for the default picture and one or two the user picked; a 3000 x 2000 picture is 24 MB,
// and a picture near the decode cap (400 MB) is never kept.
constexpr std::size_t maxEntries = 3;
constexpr qsizetype maxBytes = 160 * 1024 * 1024;
// Thumbnails are kept up to the size of a 400 x 300 one, under half a megabyte each.
constexpr std::size_t maxThumbnails = 8;
constexpr qsizetype maxThumbnailBytes = 400 * 300 * 4;

struct Key {
    QString path;
    qint64 fileSize = -1;
    QDateTime modified;
    QSize minimumSize;
    bool operator==(const Key &) const = default;
};

struct Entry {
    Key key;
    QImage picture;
};

qsizetype keptBytes(const std::list<Entry> &list) {
    qsizetype total = 0;
    for (const Entry &entry : list)
        total += entry.picture.sizeInBytes();
    return total;
}

struct Thumbnail {
    Key key;
    QSize box;
    QImage image;
};

struct Pending {
    Key key;
    std::shared_future<std::optional<QImage>> picture;
};

QMutex mutex;
std::list<Entry> entries;        // most recently used first
std::list<Pending> pending;      // decodes under way, which a second asker waits for
std::list<Thumbnail> thumbnails; // most recently used first; clear() keeps them
int decodes = 0;
int generation = 0; // counts clear(): a decode begun before it is not kept

// Only a JPEG decodes differently for different least sizes; every other picture is one entry.
std::optional<Key> keyFor(const QUrl &url, QSize minimumSize) {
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

std::optional<QImage> lookUp(const Key &key) {
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it->key == key) {
            entries.splice(entries.begin(), entries, it);
            return entries.front().picture;
        }
    }
    return std::nullopt;
}

} // namespace

namespace DecodedPictureCache {

std::optional<QImage> find(const QUrl &url, QSize minimumSize) {
    const std::optional<Key> key = keyFor(url, minimumSize);
    if (!key)
        return std::nullopt;
    QMutexLocker lock(&mutex);
    return lookUp(*key);
}

std::optional<QImage> load(const QUrl &url, QSize minimumSize) {
    const std::optional<Key> key = keyFor(url, minimumSize);
    if (!key)
        return loadBackgroundForURL(url, minimumSize);
    std::promise<std::optional<QImage>> promise;
    int startedIn = 0;
    {
        QMutexLocker lock(&mutex);
        if (std::optional<QImage> kept = lookUp(*key))
            return kept;
        for (const Pending &under : pending) {
            if (under.key == *key) {
                const std::shared_future<std::optional<QImage>> picture = under.picture;
                lock.unlock();
                return picture.get();
            }
        }
        ++decodes;
        startedIn = generation;
        pending.push_back(Pending{*key, promise.get_future().share()});
    }
    // Decoded outside the lock; whoever asks for the same picture meanwhile waits for this one.
    std::optional<QImage> picture = loadBackgroundForURL(url, minimumSize);
    QMutexLocker lock(&mutex);
    pending.remove_if([&](const Pending &under) { return under.key == *key; });
    promise.set_value(picture);
    if (picture && startedIn == generation && !lookUp(*key) && picture->sizeInBytes() <= maxBytes) {
        entries.push_front(Entry{*key, *picture});
        while (entries.size() > maxEntries || keptBytes(entries) > maxBytes)
            entries.pop_back();
    }
    return picture;
}

std::optional<QImage> thumbnail(const QUrl &url, QSize box) {
    const std::optional<Key> key = keyFor(url, QSize());
    if (key) {
        QMutexLocker lock(&mutex);
        for (auto it = thumbnails.begin(); it != thumbnails.end(); ++it) {
            if (it->key == *key && it->box == box) {
                thumbnails.splice(thumbnails.begin(), thumbnails, it);
                return thumbnails.front().image;
            }
        }
    }
    const std::optional<QImage> picture = load(url);
    if (!picture)
        return std::nullopt;
    std::optional<QImage> made = resizedToFit(*picture, box);
    if (!made || !key || made->sizeInBytes() > maxThumbnailBytes)
        return made;
    QMutexLocker lock(&mutex);
    // One thumbnail per file and box: one of the file as it was before goes.
    thumbnails.remove_if(
        [&](const Thumbnail &thumbnail) { return thumbnail.key.path == key->path && thumbnail.box == box; });
    thumbnails.push_front(Thumbnail{*key, box, *made});
    while (thumbnails.size() > maxThumbnails)
        thumbnails.pop_back();
    return made;
}

void clear() {
    std::list<Entry> gone;
    {
        QMutexLocker lock(&mutex);
        gone.swap(entries);
        ++generation;
    }
}

void clearThumbnails() {
    std::list<Thumbnail> gone;
    QMutexLocker lock(&mutex);
    gone.swap(thumbnails);
}

int decodeCount() {
    QMutexLocker lock(&mutex);
    return decodes;
}

} // namespace DecodedPictureCache
