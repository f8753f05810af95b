#include "wallpapers/VideoFrameGrabber.h"

#include "wallpapers/DecodeLimits.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTransform>
#include <cmath>
#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace quarlo {

namespace {

// Generous for long GOPs of high-frame-rate footage, small enough to end a hostile stream quickly.
constexpr int maxPacketsPerGrab = 20000;
constexpr qint64 maxMillisecondsPerGrab = 15000;

int interruptWhenLate(void *opaque) {
    const auto *timer = static_cast<const QElapsedTimer *>(opaque);
    return timer->isValid() && timer->elapsed() > maxMillisecondsPerGrab ? 1 : 0;
}

// Rotation in clockwise quarter turns needed to show the frame upright.
int quarterTurns(const AVStream *stream) {
    size_t size = 0;
    const uint8_t *matrix = av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, &size);
    if (!matrix || size < 9 * sizeof(int32_t))
        return 0;
    const double counterClockwise = av_display_rotation_get(reinterpret_cast<const int32_t *>(matrix));
    if (std::isnan(counterClockwise))
        return 0;
    const long turns = std::lround(-counterClockwise / 90.0);
    return static_cast<int>(((turns % 4) + 4) % 4);
}

QSize fittedSize(QSize size, QSize box) {
    if (box.isEmpty() || (size.width() <= box.width() && size.height() <= box.height()))
        return size;
    return size.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

} // namespace

struct VideoFrameGrabber::Private {
    AVFormatContext *format = nullptr;
    AVCodecContext *codec = nullptr;
    AVPacket *packet = nullptr;
    AVFrame *frame = nullptr;
    AVFrame *kept = nullptr;
    int streamIndex = -1;
    QElapsedTimer clock;

    ~Private() {
        av_frame_free(&kept);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }

    bool open(const QString &path);
    bool decodeUntil(int64_t target);
    std::optional<QImage> convert(const AVFrame *source, QSize maxSize) const;
};

bool VideoFrameGrabber::Private::open(const QString &path) {
    // FFmpeg's file protocol would wait forever in open() on a pipe nobody writes to.
    if (!QFileInfo(path).isFile())
        return false;
    // Failures are quiet: FFmpeg would otherwise print every damaged packet on stderr.
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_QUIET); });
    format = avformat_alloc_context();
    if (!format)
        return false;
    format->interrupt_callback = {interruptWhenLate, &clock};
    clock.start();

    AVDictionary *options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", "mov,mp4,m4a,3gp,3g2,mj2", 0);
    // "file:" keeps a colon in the path from being read as a protocol name.
    const QByteArray url = "file:" + QFile::encodeName(path);
    const AVInputFormat *mov = av_find_input_format("mov");
    const int opened = avformat_open_input(&format, url.constData(), mov, &options);
    av_dict_free(&options);
    if (opened < 0) {
        format = nullptr; // freed by avformat_open_input on failure
        return false;
    }
    if (avformat_find_stream_info(format, nullptr) < 0)
        return false;

    const AVCodec *decoder = nullptr;
    streamIndex = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (streamIndex < 0 || !decoder)
        return false;
    const AVCodecParameters *parameters = format->streams[streamIndex]->codecpar;
    if (!withinDecodeLimit(parameters->width, parameters->height))
        return false;

    codec = avcodec_alloc_context3(decoder);
    if (!codec || avcodec_parameters_to_context(codec, parameters) < 0)
        return false;
    codec->thread_count = 0; // FFmpeg picks one per core
    if (avcodec_open2(codec, decoder, nullptr) < 0)
        return false;
    packet = av_packet_alloc();
    frame = av_frame_alloc();
    kept = av_frame_alloc();
    return packet && frame && kept;
}

// Decodes from the seek point on, keeping in `kept` the first frame at or after `target` (a frame
// without a timestamp counts as one). A stream that ends first has no frame at that time, so a
// clip shorter than the requested time falls back to the caller's next request.
bool VideoFrameGrabber::Private::decodeUntil(int64_t target) {
    bool draining = false;
    for (int packets = 0; packets < maxPacketsPerGrab;) {
        if (!draining) {
            const int read = av_read_frame(format, packet);
            if (read < 0) {
                draining = true;
                avcodec_send_packet(codec, nullptr);
            } else {
                ++packets;
                const bool ours = packet->stream_index == streamIndex;
                const int sent = ours ? avcodec_send_packet(codec, packet) : 0;
                av_packet_unref(packet);
                if (sent < 0 && sent != AVERROR(EAGAIN))
                    continue; // a damaged packet; later ones may still decode
            }
        } else {
            ++packets;
        }
        for (;;) {
            const int received = avcodec_receive_frame(codec, frame);
            if (received == AVERROR_EOF)
                return false;
            if (received < 0)
                break;
            if (!withinDecodeLimit(frame->width, frame->height)) {
                av_frame_unref(frame);
                continue;
            }
            const int64_t time = frame->best_effort_timestamp;
            if (time == AV_NOPTS_VALUE || time >= target) {
                av_frame_unref(kept);
                av_frame_move_ref(kept, frame);
                return true;
            }
            av_frame_unref(frame);
        }
        if (interruptWhenLate(&clock))
            return false;
    }
    return false;
}

std::optional<QImage> VideoFrameGrabber::Private::convert(const AVFrame *source, QSize maxSize) const {
    const int turns = quarterTurns(format->streams[streamIndex]);
    const QSize stored(source->width, source->height);
    const QSize upright = turns % 2 ? stored.transposed() : stored;
    const QSize target = fittedSize(upright, maxSize);
    const QSize scaled = turns % 2 ? target.transposed() : target;

    SwsContext *sws =
        sws_getContext(stored.width(), stored.height(), AVPixelFormat(source->format), scaled.width(),
                       scaled.height(), AV_PIX_FMT_BGRA, SWS_BICUBIC, nullptr, nullptr, nullptr);
    if (!sws)
        return std::nullopt;
    // BGRA in memory is QImage's ARGB32 on little-endian machines; alpha is always opaque here.
    QImage image(scaled, QImage::Format_RGB32);
    if (image.isNull()) {
        sws_freeContext(sws);
        return std::nullopt;
    }
    uint8_t *planes[4] = {image.bits(), nullptr, nullptr, nullptr};
    int strides[4] = {int(image.bytesPerLine()), 0, 0, 0};
    const int rows = sws_scale(sws, source->data, source->linesize, 0, stored.height(), planes, strides);
    sws_freeContext(sws);
    if (rows <= 0)
        return std::nullopt;
    if (turns != 0)
        image = image.transformed(QTransform().rotate(90.0 * turns));
    return image;
}

VideoFrameGrabber::VideoFrameGrabber(const QString &path)
    : d(std::make_unique<Private>()) {
    if (!d->open(path))
        d.reset();
}

VideoFrameGrabber::~VideoFrameGrabber() = default;

bool VideoFrameGrabber::isOpen() const {
    return d != nullptr;
}

std::optional<QImage> VideoFrameGrabber::frameAt(double seconds, QSize maxSize) {
    if (!d)
        return std::nullopt;
    d->clock.restart();
    const AVStream *stream = d->format->streams[d->streamIndex];
    int64_t target = av_rescale_q(std::llround(seconds * AV_TIME_BASE), AV_TIME_BASE_Q, stream->time_base);
    if (stream->start_time != AV_NOPTS_VALUE)
        target += stream->start_time;
    if (av_seek_frame(d->format, d->streamIndex, target, AVSEEK_FLAG_BACKWARD) < 0 &&
        av_seek_frame(d->format, d->streamIndex, 0, AVSEEK_FLAG_BACKWARD | AVSEEK_FLAG_BYTE) < 0)
        return std::nullopt;
    avcodec_flush_buffers(d->codec);
    if (!d->decodeUntil(target))
        return std::nullopt;
    return d->convert(d->kept, maxSize);
}

} // namespace quarlo
