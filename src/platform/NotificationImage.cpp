#include "platform/NotificationImage.h"

namespace quarlo {

namespace NotificationImage {

QImage thumbnail(const QImage &picture, int side) {
    if (picture.isNull() || side <= 0)
        return {};
    QImage image = picture;
    image.setDevicePixelRatio(1);
    if (image.width() > side || image.height() > side)
        image = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image.convertToFormat(QImage::Format_RGBA8888);
}

} // namespace NotificationImage

} // namespace quarlo
