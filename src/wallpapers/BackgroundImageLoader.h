#pragma once
// Loaders for background pictures and video frames. Every loader returns nothing for a missing,
// truncated, undecodable or oversized file and never crashes. Bounded decoding: Qt's image
// allocation limit for plain pictures, about 100 megapixels (maxDecodePixels) for HEIC/HEIF and
// video frames. Extensions are compared lower-cased: "heic"/"heif" decode through libheif,
// "mov"/"mp4" are videos, anything else (e.g. "m4v") is a still picture.
// Safe to call from any thread; nothing is cached between calls.
#include <QImage>
#include <QSize>
#include <QString>
#include <QUrl>
#include <optional>

namespace quarlo {

// A picture through Qt's image plugins (EXIF orientation applied), HEIC/HEIF through libheif.
std::optional<QImage> loadImageFile(const QString &path);
// The background-picture load: a reader that trusts the file's extension first, then the plain
// load of loadImageFile (which also recognises a picture by its content).
std::optional<QImage> loadBackgroundImage(const QString &path);
// The same, allowed to come out smaller where that is cheaper and loses nothing the caller keeps:
// a JPEG decodes at 1/2, 1/4 or 1/8 of its size (the decoder's own DCT scaling) as long as it
// stays at least `minimumSize` in both directions. Any other picture decodes at full size.
std::optional<QImage> loadBackgroundImageAtLeast(const QString &path, QSize minimumSize);
// One frame of a video: the exact frame at 1.0 s, else at 0 s (a file ending first gives its last
// frame), display-matrix rotation applied, scaled to fit `maxSize`, never up. An empty `maxSize`
// (QSize()) keeps the video's own size, as wallpaper discovery wants.
std::optional<QImage> videoFrame(const QString &path, QSize maxSize = QSize(3840, 2160));
// Picks the loader by the URL's path extension, case-insensitively: "mov"/"mp4" take videoFrame,
// everything else loadBackgroundImage (loadBackgroundImageAtLeast with a valid `minimumSize`).
// Non-file URLs give nothing.
std::optional<QImage> loadBackgroundForURL(const QUrl &url, QSize minimumSize = QSize());
// A copy that fits inside `box` with the aspect ratio kept, as large as fits (small sources are
// enlarged); nothing for a null image or empty box.
std::optional<QImage> resizedToFit(const QImage &image, QSize box);
// The size resizedToFit produces, exposed for its table test.
QSize fittedSizeFor(QSize source, QSize box);

// True when the lower-cased extension of `path` is "mov" or "mp4".
bool isVideoPath(const QString &path);
// True when the lower-cased extension of `path` is "heic" or "heif".
bool isHeifPath(const QString &path);

} // namespace quarlo
