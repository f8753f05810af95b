#pragma once
// The picture a drop or the clipboard offers: the first local file among its URLs that the
// loaders read (any format they know, HEIC included), else the image it carries itself. Nothing
// when it offers no picture; remote URLs are never fetched.
#include <QImage>
#include <optional>

class QMimeData;

namespace quarlo {

std::optional<QImage> pictureFromMimeData(const QMimeData *mime);
// Whether the data looks like it holds a picture (to accept a drag before its drop).
bool mimeDataOffersPicture(const QMimeData *mime);

} // namespace quarlo
