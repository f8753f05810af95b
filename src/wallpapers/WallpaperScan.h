#pragma once
// The wallpaper discovery walk, blocking, for a background thread. Rules, in order:
// current desktop pictures first (no extension test, no floor), then each folder walked depth
// first in name order without following symbolic links to folders; an entry is skipped when its
// full path contains a skip substring (case-sensitive), when its lower-cased extension is neither
// a picture nor a video extension, or when it is one of the current pictures; pictures must be
// strictly larger than their folder's floor. Then de-duplication by file name (first found wins),
// a stable sort (videos first, larger first), and thumbnails of at most 400 x 300 decoded by a
// small pool of threads in that order; files that do not decode are dropped.
#include "wallpapers/WallpaperItem.h"
#include "wallpapers/WallpaperSources.h"
#include <QList>
#include <QStringList>

namespace quarlo {

struct WallpaperCandidate {
    QUrl url;
    qint64 fileSize = 0;
    bool isVideo = false;

    bool operator==(const WallpaperCandidate &) const = default;
};

namespace WallpaperScan {

const QStringList &skipSubstrings();
const QStringList &pictureExtensions();

// Steps 1 and 2: every candidate in the order found.
QList<WallpaperCandidate> collectCandidates(const QList<QUrl> &currentPictures,
                                            const QList<WallpaperFolder> &folders);
// Steps 3 and 4: de-duplicated by file name, then sorted stably.
QList<WallpaperCandidate> orderCandidates(const QList<WallpaperCandidate> &candidates);
// Step 5: thumbnails in the candidates' order, decoded on up to `threads` threads.
QList<WallpaperItem> loadThumbnails(const QList<WallpaperCandidate> &candidates, int threads = 4);
// The whole scan.
QList<WallpaperItem> scan(const WallpaperSources &sources);

} // namespace WallpaperScan

} // namespace quarlo
