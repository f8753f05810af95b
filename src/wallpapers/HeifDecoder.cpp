#include "wallpapers/HeifDecoder.h"

#include "wallpapers/DecodeLimits.h"

#include <QFile>
#include <QFileInfo>
#include <libheif/heif.h>
#include <memory>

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

} // namespace

std::optional<QImage> decodeHeif(const QString &path) {
    // A pipe or device under a picture name would block libheif's read.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    std::unique_ptr<heif_context, ContextDeleter> context(heif_context_alloc());
    if (!context)
        return std::nullopt;
    const QByteArray encoded = QFile::encodeName(path);
    if (heif_context_read_from_file(context.get(), encoded.constData(), nullptr).code != heif_error_Ok)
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
