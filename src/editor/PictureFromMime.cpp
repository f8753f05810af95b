#include "editor/PictureFromMime.h"

#include "wallpapers/BackgroundImageLoader.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace quarlo {

namespace {
bool isLocalFile(const QUrl &url) {
    return url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile();
}
} // namespace

bool mimeDataOffersPicture(const QMimeData *mime) {
    if (!mime)
        return false;
    if (mime->hasImage())
        return true;
    for (const QUrl &url : mime->urls()) {
        if (isLocalFile(url))
            return true;
    }
    return false;
}

std::optional<QImage> pictureFromMimeData(const QMimeData *mime) {
    if (!mime)
        return std::nullopt;
    for (const QUrl &url : mime->urls()) {
        if (!isLocalFile(url))
            continue;
        if (std::optional<QImage> image = loadImageFile(url.toLocalFile()); image && !image->isNull())
            return image;
    }
    if (mime->hasImage()) {
        const QImage image = qvariant_cast<QImage>(mime->imageData());
        if (!image.isNull())
            return image;
    }
    return std::nullopt;
}

} // namespace quarlo
