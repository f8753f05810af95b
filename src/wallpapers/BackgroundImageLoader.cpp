#include "wallpapers/BackgroundImageLoader.h"

#include <QImageReader>

std::optional<QImage> loadImageFile(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return image;
}

std::optional<QImage> loadBackgroundImage(const QString &path) { return loadImageFile(path); }
std::optional<QImage> videoFrame(const QString &, QSize) { return std::nullopt; }

std::optional<QImage> loadBackgroundForURL(const QUrl &url)
{
    if (!url.isLocalFile())
        return std::nullopt;
    return loadBackgroundImage(url.toLocalFile());
}

std::optional<QImage> resizedToFit(const QImage &image, QSize box)
{
    if (image.isNull() || box.isEmpty())
        return std::nullopt;
    return image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
