#pragma once
// HEIC/HEIF decoding through libheif: the primary image with its stored rotation and mirroring
// applied. A file whose boxes declare any picture above maxDecodePixels (the primary item, a
// grid or overlay canvas, a tile) is refused before libheif builds anything.
#include <QImage>
#include <QString>
#include <optional>

#include <QByteArray>

namespace quarlo {

std::optional<QImage> decodeHeif(const QString &path);
// The same for a whole file already in memory.
std::optional<QImage> decodeHeifBytes(const QByteArray &bytes);

} // namespace quarlo
