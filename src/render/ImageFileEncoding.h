#pragma once
// The bytes of an exported picture as a PNG, JPEG or WebP file, the same for the editor's Save As
// and quarlo-render. PNG through the parallel encoder (sRGB, and the pixel density of a picture
// of several pixels per point). JPEG has no alpha: the picture is laid on white (transparent
// parts and the rounded corners would turn black otherwise), quality 92, with the density in its
// header. WebP keeps alpha, quality 95.
#include <QByteArray>
#include <QImage>

namespace quarlo {

// `format` is "png", "jpeg" or "webp"; empty on failure or for another format.
QByteArray encodeImageFile(const QImage &image, const QByteArray &format);

} // namespace quarlo
