#pragma once
// The picture of a desktop notification as the notification protocol's "image-data" hint wants
// it: 8-bit RGBA rows, scaled down to fit `maxSide` (a notification shows a thumbnail; the whole
// capture would make a message of tens of megabytes).
#include <QImage>

namespace quarlo {

namespace NotificationImage {

constexpr int maxSide = 256;

// Null for a null picture; otherwise Format_RGBA8888, at most `maxSide` on its longer side.
QImage thumbnail(const QImage &picture, int maxSide = NotificationImage::maxSide);

} // namespace NotificationImage

} // namespace quarlo
