#pragma once
// HEIC/HEIF decoding through libheif: the primary image with its stored rotation and mirroring
// applied. Pictures above maxDecodePixels are refused before any pixel is decoded.
#include <QImage>
#include <QString>
#include <optional>

std::optional<QImage> decodeHeif(const QString &path);
