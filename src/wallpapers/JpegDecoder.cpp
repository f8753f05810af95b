#include "wallpapers/JpegDecoder.h"

#include "core/ImageMemory.h"
#include "wallpapers/DecodeLimits.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

namespace quarlo {

namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    bool warned = false;
};

[[noreturn]] void failed(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->jump, 1);
}

void message(j_common_ptr info, int level) {
    if (level < 0) // a warning: data cut short or damaged
        reinterpret_cast<ErrorManager *>(info->err)->warned = true;
}

void silent(j_common_ptr) {}

// Markers Qt's reader turns into something beyond the pixels: an orientation (EXIF), a colour
// space (ICC) or text (comments).
bool hasMetadata(const jpeg_decompress_struct &info) {
    for (jpeg_saved_marker_ptr m = info.marker_list; m; m = m->next)
        if (m->marker == JPEG_COM || m->marker == JPEG_APP0 + 1 || m->marker == JPEG_APP0 + 2)
            return true;
    return false;
}

// Everything that must survive the longjmp lives outside the function that sets it.
struct Decode {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    QImage image;
};

// Reads the header; false for a file this reader leaves to Qt.
bool readHeader(Decode &d, const QByteArray &file) {
    jpeg_mem_src(&d.info, reinterpret_cast<const unsigned char *>(file.constData()),
                 (unsigned long)file.size());
    jpeg_save_markers(&d.info, JPEG_COM, 16); // 0 would skip them unseen
    jpeg_save_markers(&d.info, JPEG_APP0 + 1, 16);
    jpeg_save_markers(&d.info, JPEG_APP0 + 2, 16);
    if (jpeg_read_header(&d.info, TRUE) != JPEG_HEADER_OK || d.errors.warned)
        return false;
    const bool colour = d.info.num_components == 3 && d.info.jpeg_color_space == JCS_YCbCr;
    const bool grey = d.info.num_components == 1 && d.info.jpeg_color_space == JCS_GRAYSCALE;
    if (!(colour || grey) || hasMetadata(d.info) ||
        !withinDecodeLimit(d.info.image_width, d.info.image_height))
        return false;
    return true;
}

bool run(Decode &d, const QByteArray &file, int reduction) {
    if (setjmp(d.errors.jump))
        return false;
    if (!readHeader(d, file))
        return false;
    d.info.scale_num = 1;
    d.info.scale_denom = unsigned(reduction);
    // Qt reads a grey JPEG into Grayscale8, a colour one into RGB32 (BGRX bytes in memory).
    const bool grey = d.info.num_components == 1;
    d.info.out_color_space = grey ? JCS_GRAYSCALE : JCS_EXT_BGRX;
    if (!jpeg_start_decompress(&d.info) || d.info.output_components != (grey ? 1 : 4))
        return false;
    d.image = allocateImage(QSize(int(d.info.output_width), int(d.info.output_height)),
                            grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    if (d.image.isNull())
        return false;
    uchar *bits = d.image.bits();
    const qsizetype stride = d.image.bytesPerLine();
    while (d.info.output_scanline < d.info.output_height) {
        JSAMPROW row = bits + qsizetype(d.info.output_scanline) * stride;
        if (jpeg_read_scanlines(&d.info, &row, 1) != 1)
            return false;
    }
    if (d.errors.warned)
        return false;
    if (d.info.density_unit == 1) {
        d.image.setDotsPerMeterX(int(100. * d.info.X_density / 2.54));
        d.image.setDotsPerMeterY(int(100. * d.info.Y_density / 2.54));
    } else if (d.info.density_unit == 2) {
        d.image.setDotsPerMeterX(int(100. * d.info.X_density));
        d.image.setDotsPerMeterY(int(100. * d.info.Y_density));
    }
    jpeg_finish_decompress(&d.info);
    return !d.errors.warned;
}

bool isJpeg(const QByteArray &file) {
    return file.size() >= 4 && uchar(file[0]) == 0xff && uchar(file[1]) == 0xd8;
}

void start(Decode &d) {
    d.info.err = jpeg_std_error(&d.errors.base);
    d.errors.base.error_exit = failed;
    d.errors.base.emit_message = message;
    d.errors.base.output_message = silent;
    jpeg_create_decompress(&d.info);
}

bool headerOnly(Decode &d, const QByteArray &file) {
    if (setjmp(d.errors.jump))
        return false;
    return readHeader(d, file);
}

} // namespace

namespace JpegDecoder {

std::optional<QSize> size(const QByteArray &file) {
    if (!isJpeg(file))
        return std::nullopt;
    Decode d;
    start(d);
    const bool ok = headerOnly(d, file);
    const QSize stored(int(d.info.image_width), int(d.info.image_height));
    jpeg_destroy_decompress(&d.info);
    if (!ok)
        return std::nullopt;
    return stored;
}

std::optional<QImage> decode(const QByteArray &file, int reduction) {
    if (!isJpeg(file) || (reduction != 1 && reduction != 2 && reduction != 4 && reduction != 8))
        return std::nullopt;
    Decode d;
    start(d);
    const bool ok = run(d, file, reduction);
    jpeg_destroy_decompress(&d.info);
    if (!ok)
        return std::nullopt;
    return std::move(d.image);
}

} // namespace JpegDecoder

} // namespace quarlo
