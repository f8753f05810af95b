// FFmpeg and libheif, opened on their first call instead of at program start (core/LazyLibrary.h).
//
// Linked normally, these two bring about 140 shared libraries (every codec FFmpeg was built with)
// that the dynamic loader maps and relocates before main() runs: some 40 ms of each start of the
// tray program, and of every `quarlo --capture-area` handed to a running one, for decoders that
// only the editor's backgrounds need. Should a library be missing, its functions fail the way the
// loaders already handle (a null pointer, a negative status, a heif error), so a picture simply
// does not load.
#include "core/LazyLibrary.h"

#include <type_traits>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
#include <libavutil/error.h>
#include <libswscale/swscale.h>
}
#include <libheif/heif.h>

namespace quarlo {

namespace {

#define QUARLO_STRINGIFY2(x) #x
#define QUARLO_STRINGIFY(x) QUARLO_STRINGIFY2(x)

// The run-time names of the libraries this program was built against.
constexpr const char *avformat = "libavformat.so." QUARLO_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR);
constexpr const char *avcodec = "libavcodec.so." QUARLO_STRINGIFY(LIBAVCODEC_VERSION_MAJOR);
constexpr const char *avutil = "libavutil.so." QUARLO_STRINGIFY(LIBAVUTIL_VERSION_MAJOR);
constexpr const char *swscale = "libswscale.so." QUARLO_STRINGIFY(LIBSWSCALE_VERSION_MAJOR);
constexpr const char *heif = "libheif.so.1";
static_assert(LIBHEIF_NUMERIC_VERSION >> 24 == 1, "libheif's soname changed");

template<typename R> R missing() {
    if constexpr (std::is_void_v<R>)
        return;
    else if constexpr (std::is_same_v<R, heif_error>)
        return {heif_error_Unsupported_feature, heif_suberror_Unspecified, "libheif is not installed"};
    else if constexpr (std::is_same_v<R, int>)
        return AVERROR(ENOSYS);
    else
        return R{};
}

} // namespace

#define QUARLO_FORWARD(lib, R, name, params, args)                                                           \
    QUARLO_LAZY_FORWARD(lib, R, name, params, args, missing<R>())

// clang-format off
// libavformat
QUARLO_FORWARD(avformat, AVFormatContext *, avformat_alloc_context, (void), ())
QUARLO_FORWARD(avformat, void, avformat_close_input, (AVFormatContext **s), (s))
QUARLO_FORWARD(avformat, int, avformat_find_stream_info, (AVFormatContext *ic, AVDictionary **options),
               (ic, options))
QUARLO_FORWARD(avformat, int, avformat_open_input,
               (AVFormatContext **ps, const char *url, const AVInputFormat *fmt, AVDictionary **options),
               (ps, url, fmt, options))
QUARLO_FORWARD(avformat, const AVInputFormat *, av_find_input_format, (const char *shortName), (shortName))
QUARLO_FORWARD(avformat, int, av_find_best_stream,
               (AVFormatContext *ic, enum AVMediaType type, int wanted, int related, const AVCodec **decoder,
                int flags),
               (ic, type, wanted, related, decoder, flags))
QUARLO_FORWARD(avformat, int, av_read_frame, (AVFormatContext *s, AVPacket *pkt), (s, pkt))
QUARLO_FORWARD(avformat, int, av_seek_frame, (AVFormatContext *s, int stream, int64_t timestamp, int flags),
               (s, stream, timestamp, flags))
QUARLO_FORWARD(avformat, uint8_t *, av_stream_get_side_data,
               (const AVStream *stream, enum AVPacketSideDataType type, size_t *size), (stream, type, size))

// libavcodec
QUARLO_FORWARD(avcodec, AVCodecContext *, avcodec_alloc_context3, (const AVCodec *codec), (codec))
QUARLO_FORWARD(avcodec, void, avcodec_flush_buffers, (AVCodecContext *context), (context))
QUARLO_FORWARD(avcodec, void, avcodec_free_context, (AVCodecContext **context), (context))
QUARLO_FORWARD(avcodec, int, avcodec_open2,
               (AVCodecContext *context, const AVCodec *codec, AVDictionary **options),
               (context, codec, options))
QUARLO_FORWARD(avcodec, int, avcodec_parameters_to_context,
               (AVCodecContext *context, const AVCodecParameters *parameters), (context, parameters))
QUARLO_FORWARD(avcodec, int, avcodec_receive_frame, (AVCodecContext *context, AVFrame *frame),
               (context, frame))
QUARLO_FORWARD(avcodec, int, avcodec_send_packet, (AVCodecContext *context, const AVPacket *packet),
               (context, packet))
QUARLO_FORWARD(avcodec, AVPacket *, av_packet_alloc, (void), ())
QUARLO_FORWARD(avcodec, void, av_packet_free, (AVPacket **packet), (packet))
QUARLO_FORWARD(avcodec, void, av_packet_unref, (AVPacket *packet), (packet))

// libavutil
QUARLO_FORWARD(avutil, void, av_dict_free, (AVDictionary **dictionary), (dictionary))
QUARLO_FORWARD(avutil, int, av_dict_set,
               (AVDictionary **dictionary, const char *key, const char *value, int flags),
               (dictionary, key, value, flags))
QUARLO_FORWARD(avutil, double, av_display_rotation_get, (const int32_t matrix[9]), (matrix))
QUARLO_FORWARD(avutil, AVFrame *, av_frame_alloc, (void), ())
QUARLO_FORWARD(avutil, void, av_frame_free, (AVFrame **frame), (frame))
QUARLO_FORWARD(avutil, void, av_frame_move_ref, (AVFrame *dst, AVFrame *src), (dst, src))
QUARLO_FORWARD(avutil, void, av_frame_unref, (AVFrame *frame), (frame))
QUARLO_FORWARD(avutil, void, av_log_set_level, (int level), (level))
QUARLO_FORWARD(avutil, int64_t, av_rescale_q, (int64_t a, AVRational bq, AVRational cq), (a, bq, cq))

// libswscale
QUARLO_FORWARD(swscale, void, sws_freeContext, (struct SwsContext *context), (context))
QUARLO_FORWARD(swscale, struct SwsContext *, sws_getContext,
               (int srcW, int srcH, enum AVPixelFormat srcFormat, int dstW, int dstH,
                enum AVPixelFormat dstFormat, int flags, SwsFilter *srcFilter, SwsFilter *dstFilter,
                const double *param),
               (srcW, srcH, srcFormat, dstW, dstH, dstFormat, flags, srcFilter, dstFilter, param))
QUARLO_FORWARD(swscale, int, sws_scale,
               (struct SwsContext *context, const uint8_t *const srcSlice[], const int srcStride[],
                int srcSliceY, int srcSliceH, uint8_t *const dst[], const int dstStride[]),
               (context, srcSlice, srcStride, srcSliceY, srcSliceH, dst, dstStride))

// libheif
QUARLO_FORWARD(heif, struct heif_context *, heif_context_alloc, (void), ())
QUARLO_FORWARD(heif, void, heif_context_free, (struct heif_context *context), (context))
QUARLO_FORWARD(heif, struct heif_error, heif_context_get_primary_image_handle,
               (struct heif_context *context, struct heif_image_handle **handle), (context, handle))
QUARLO_FORWARD(heif, struct heif_error, heif_context_read_from_file,
               (struct heif_context *context, const char *filename,
                const struct heif_reading_options *options),
               (context, filename, options))
QUARLO_FORWARD(heif, struct heif_error, heif_context_read_from_memory_without_copy,
               (struct heif_context *context, const void *memory, size_t size,
                const struct heif_reading_options *options),
               (context, memory, size, options))
QUARLO_FORWARD(heif, void, heif_context_set_maximum_image_size_limit, (struct heif_context *context, int width),
               (context, width))
QUARLO_FORWARD(heif, struct heif_error, heif_decode_image,
               (const struct heif_image_handle *handle, struct heif_image **image,
                enum heif_colorspace colorspace, enum heif_chroma chroma,
                const struct heif_decoding_options *options),
               (handle, image, colorspace, chroma, options))
QUARLO_FORWARD(heif, int, heif_image_get_height, (const struct heif_image *image, enum heif_channel channel),
               (image, channel))
QUARLO_FORWARD(heif, int, heif_image_get_width, (const struct heif_image *image, enum heif_channel channel),
               (image, channel))
QUARLO_FORWARD(heif, const uint8_t *, heif_image_get_plane_readonly,
               (const struct heif_image *image, enum heif_channel channel, int *stride),
               (image, channel, stride))
QUARLO_FORWARD(heif, int, heif_image_handle_get_height, (const struct heif_image_handle *handle), (handle))
QUARLO_FORWARD(heif, int, heif_image_handle_get_width, (const struct heif_image_handle *handle), (handle))
QUARLO_FORWARD(heif, void, heif_image_handle_release, (const struct heif_image_handle *handle), (handle))
QUARLO_FORWARD(heif, void, heif_image_release, (const struct heif_image *image), (image))
// clang-format on

} // namespace quarlo
