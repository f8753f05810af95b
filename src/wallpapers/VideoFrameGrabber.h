#pragma once
// Exact still frames from a video file through FFmpeg. Only MP4/QuickTime containers read from
// local files are accepted (no playlists, no network protocols), frames above maxDecodePixels are
// refused, and every grab is bounded in packets and wall time, so a crafted file ends in "no frame"
// rather than a hang. One grabber per thread; nothing is shared between instances.
#include <QImage>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>

namespace quarlo {

class VideoFrameGrabber {
public:
    explicit VideoFrameGrabber(const QString &path);
    ~VideoFrameGrabber();
    VideoFrameGrabber(const VideoFrameGrabber &) = delete;
    VideoFrameGrabber &operator=(const VideoFrameGrabber &) = delete;

    bool isOpen() const;
    // The first frame whose time is at or after `seconds`; none when the file ends first. Upright (the
    // stream's display rotation applied) and scaled to fit `maxSize`, never up; an empty `maxSize` keeps the
    // video's own size.
    std::optional<QImage> frameAt(double seconds, QSize maxSize);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace quarlo
