#pragma once
// The canvas's asynchronous background load: `pictures`.load on the shared thread pool, the result
// handed back on the main thread to `done` while `context` lives. The caller stores the result only
// if its style still names the same URL.
#include <QImage>
#include <QObject>
#include <QUrl>
#include <functional>
#include <optional>

namespace quarlo {

class DecodedPictureCache;

void loadBackgroundAsync(DecodedPictureCache &pictures, const QUrl &url, const QObject *context,
                         std::function<void(const QUrl &url, const std::optional<QImage> &image)> done);

} // namespace quarlo
