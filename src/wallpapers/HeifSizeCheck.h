#pragma once
// What a HEIF file declares about the pictures libheif would build, read from its boxes before
// anything is decoded. libheif 1.15 checks only the primary item's 'ispe' size, while a grid or
// overlay item builds its canvas at the size in its own data, so a file of a few hundred bytes
// can ask for gigabytes. Guarantees: never reads outside the bytes it is handed, never allocates
// more than the meta box it reads, and calls a structure it cannot follow implausible (false).
#include <QByteArray>
#include <cstdint>
#include <functional>

namespace quarlo {

// Reads `length` bytes at `offset` of the file; fewer (or none) at its end or on an error.
using HeifByteReader = std::function<QByteArray(std::int64_t offset, std::int64_t length)>;

// True when every picture size the file declares (each 'ispe' property, each grid and overlay
// canvas) is within `maxPixels`, and every grid fits the tiles it is made of.
bool heifSizesWithin(const HeifByteReader &read, std::int64_t fileSize, std::int64_t maxPixels);
bool heifSizesWithin(const QByteArray &file, std::int64_t maxPixels);

} // namespace quarlo
