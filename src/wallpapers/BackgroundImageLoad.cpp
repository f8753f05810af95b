#include "wallpapers/BackgroundImageLoad.h"

#include "wallpapers/BackgroundImageLoader.h"

#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>

void loadBackgroundAsync(const QUrl &url, const QObject *context,
                         std::function<void(const QUrl &, const std::optional<QImage> &)> done) {
    QThreadPool::globalInstance()->start([url, context = QPointer<const QObject>(context), done] {
        std::optional<QImage> image = loadBackgroundForURL(url);
        if (!context)
            return;
        QMetaObject::invokeMethod(
            const_cast<QObject *>(context.data()), [url, image, done] { done(url, image); },
            Qt::QueuedConnection);
    });
}
