#pragma once
// Background pictures decoded once while the editor is open: its thumbnail, the canvas and the
// export all take the same decode instead of each reading the file anew. An entry is found again
// only for the same file path, file size and modification time and the same decode (a JPEG asked
// at a smaller least size may decode smaller; other pictures ignore the size), so what comes out
// is always what loadBackgroundForURL would give now. At most a few pictures and 160 MB are kept,
// the least recently used going first; clear() lets them all go (the editor closing), those still
// decoding too. The thumbnails made from them are small and stay for the run, so a later editor
// lists the same picture without making its thumbnail again: at most 8, each within its box.
// Failed loads are not kept. Any thread.
#include <QImage>
#include <QSize>
#include <QUrl>
#include <optional>

namespace DecodedPictureCache {

// loadBackgroundForURL through the cache. A call for a picture another thread is decoding waits
// for that decode.
std::optional<QImage> load(const QUrl &url, QSize minimumSize = QSize());
// The kept picture when there is one, never reading the file's pixels.
std::optional<QImage> find(const QUrl &url, QSize minimumSize = QSize());
// The picture fitted into `box` by resizedToFit, made from load()'s decode the first time and
// kept for the same file and box from then on. Nothing when the picture does not load or cannot
// be fitted.
std::optional<QImage> thumbnail(const QUrl &url, QSize box);
// Lets the full pictures go; the thumbnails stay.
void clear();
// Lets the thumbnails go too, as at start-up, for benchmarks of a run's first editor.
void clearThumbnails();
// Decodes done by load() since start-up, for tests and benchmarks.
int decodeCount();

} // namespace DecodedPictureCache
