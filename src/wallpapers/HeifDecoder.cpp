#include "wallpapers/HeifDecoder.h"

#include "wallpapers/DecodeLimits.h"
#include "wallpapers/HeifSizeCheck.h"

#include <QFile>
#include <QFileInfo>
#include <libheif/heif.h>
#include <memory>

namespace quarlo {

namespace {

struct ContextDeleter {
    void operator()(heif_context *c) const { heif_context_free(c); }
};
struct HandleDeleter {
    void operator()(heif_image_handle *h) const { heif_image_handle_release(h); }
};
struct ImageDeleter {
    void operator()(heif_image *i) const { heif_image_release(i); }
};

// A HEIF file holds compressed pictures of at most a few tens of megabytes; the whole file is
// read once, so the sizes checked are those of the very bytes libheif decodes.
constexpr qint64 maxHeifFileBytes = 512 * 1024 * 1024;
// libheif's own bound on each side of every picture it builds (its default, set explicitly).
constexpr int maxHeifSide = 32768;

} // namespace

std::optional<QImage> decodeHeif(const QString &path) {
    // A pipe or device under a picture name would block the read.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > maxHeifFileBytes)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxHeifFileBytes)
        return std::nullopt;
    // read(n) would reserve n bytes first; readAll reserves what the open file holds.
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty() || bytes.size() > maxHeifFileBytes)
        return std::nullopt;
    return decodeHeifBytes(bytes);
}

std::optional<QImage> decodeHeifBytes(const QByteArray &bytes) {
    // Refused before libheif builds anything: a grid or overlay canvas, or any item, larger than
    // the cap, and a grid whose tiles do not cover it.
    if (!heifSizesWithin(bytes, maxDecodePixels))
        return std::nullopt;
    std::unique_ptr<heif_context, ContextDeleter> context(heif_context_alloc());
    if (!context)
        return std::nullopt;
    heif_context_set_maximum_image_size_limit(context.get(), maxHeifSide);
    if (heif_context_read_from_memory_without_copy(context.get(), bytes.constData(), size_t(bytes.size()),
                                                   nullptr)
            .code != heif_error_Ok)
        return std::nullopt;

    heif_image_handle *rawHandle = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &rawHandle).code != heif_error_Ok)
        return std::nullopt;
    std::unique_ptr<heif_image_handle, HandleDeleter> handle(rawHandle);
    if (!withinDecodeLimit(heif_image_handle_get_width(rawHandle), heif_image_handle_get_height(rawHandle)))
        return std::nullopt;

    heif_image *rawImage = nullptr;
    if (heif_decode_image(rawHandle, &rawImage, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, nullptr)
            .code != heif_error_Ok)
        return std::nullopt;
    std::unique_ptr<heif_image, ImageDeleter> image(rawImage);

    const int width = heif_image_get_width(rawImage, heif_channel_interleaved);
    const int height = heif_image_get_height(rawImage, heif_channel_interleaved);
    int stride = 0;
    const uint8_t *plane = heif_image_get_plane_readonly(rawImage, heif_channel_interleaved, &stride);
    if (!plane || !withinDecodeLimit(width, height) || stride < width * 4)
        return std::nullopt;

    // The wrapper borrows libheif's plane; copy() detaches it before the heif image is released.
    QImage view(plane, width, height, stride, QImage::Format_RGBA8888);
    QImage copy = view.copy();
    if (copy.isNull())
        return std::nullopt;
    return copy;
}

} // namespace quarlo
