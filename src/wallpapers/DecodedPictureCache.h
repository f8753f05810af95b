#pragma once
// Background pictures decoded once while an editor is open: its thumbnail, the canvas and the
// export all take the same decode instead of each reading the file anew. An entry is found again
// only for the same file path, file size and modification time and the same decode (a JPEG asked
// at a smaller least size may decode smaller; other pictures ignore the size), so what comes out
// is always what loadBackgroundForURL would give now. At most a few pictures and 160 MB are kept,
// the least recently used going first; clear() lets them all go (the editor closing), those still
// decoding too. The thumbnails made from them are small and stay for the run, so a later editor
// lists the same picture without making its thumbnail again: at most 8, each within its box.
// Failed loads are not kept. Any thread. The editors' controller owns the application's one and
// hands it to the editors; tests and benchmarks make their own. Work on the shared thread pool may
// still use it, so its destructor waits for that pool.
#include <QDateTime>
#include <QImage>
#include <QMutex>
#include <QSize>
#include <QString>
#include <QUrl>
#include <future>
#include <list>
#include <optional>

namespace quarlo {

class DecodedPictureCache {
public:
    DecodedPictureCache() = default;
    ~DecodedPictureCache();
    DecodedPictureCache(const DecodedPictureCache &) = delete;
    DecodedPictureCache &operator=(const DecodedPictureCache &) = delete;

    // loadBackgroundForURL through the cache. A call for a picture another thread is decoding waits
    // for that decode.
    std::optional<QImage> load(const QUrl &url, QSize minimumSize = QSize());
    // The kept picture when there is one, never reading the file's pixels.
    std::optional<QImage> find(const QUrl &url, QSize minimumSize = QSize());
    // The picture fitted into `box` by resizedToFit, made from load()'s decode the first time and
    // kept for the same file and box from then on. Nothing when the picture does not load or cannot
    // be fitted.
    std::optional<QImage> thumbnail(const QUrl &url, QSize box);
    // The thumbnail kept for the file and box, never decoding or scaling.
    std::optional<QImage> findThumbnail(const QUrl &url, QSize box);
    // Lets the full pictures go; the thumbnails stay.
    void clear();
    // Lets the thumbnails go too, as at start-up, for benchmarks of a run's first editor.
    void clearThumbnails();
    // Decodes done by load() since this cache was made, for tests and benchmarks.
    int decodeCount() const;

private:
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
    struct Thumbnail {
        Key key;
        QSize box;
        QImage image;
    };
    struct Pending {
        Key key;
        std::shared_future<std::optional<QImage>> picture;
    };

    // Only a JPEG decodes differently for different least sizes; every other picture is one entry.
    static std::optional<Key> keyFor(const QUrl &url, QSize minimumSize);

    std::optional<QImage> lookUp(const Key &key);

    mutable QMutex m_mutex;
    std::list<Entry> m_entries;        // most recently used first
    std::list<Pending> m_pending;      // decodes under way, which a second asker waits for
    std::list<Thumbnail> m_thumbnails; // most recently used first; clear() keeps them
    int m_decodes = 0;
    int m_generation = 0; // counts clear(): a decode begun before it is not kept
};

} // namespace quarlo
