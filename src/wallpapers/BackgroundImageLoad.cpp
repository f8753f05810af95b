#include "wallpapers/BackgroundImageLoad.h"

#include "wallpapers/DecodedPictureCache.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>

namespace quarlo {

void loadBackgroundAsync(DecodedPictureCache &pictures, const QUrl &url, const QObject *context,
                         std::function<void(const QUrl &, const std::optional<QImage> &)> done) {
    QPointer<const QObject> guard(context);
    QThreadPool::globalInstance()->start([&pictures, url, guard, done] {
        const std::optional<QImage> image = pictures.load(url);
        // Posted to the application object, which outlives every context; whether the context
        // still lives is then checked on the main thread, where contexts are destroyed.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [url, image, guard, done] {
                if (guard)
                    done(url, image);
            },
            Qt::QueuedConnection);
    });
}

} // namespace quarlo
