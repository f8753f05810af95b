#pragma once
// The one way a picture reaches the clipboard. publish() replaces the clipboard's content with the
// picture, offered as "image/png" bytes that are encoded once (pastes never encode again) and, to
// readers in this process, as the image itself. The content stays available while the program
// runs. A null picture is refused (false) and leaves the clipboard as it was.
// publishWhenReady() takes the clipboard at once for a picture still being made (an export
// composed on the thread pool): a paste that comes before it is made and encoded waits for it. A
// future that gives a null picture leaves the clipboard empty.
#include <QFuture>
#include <QImage>

namespace quarlo {

class ClipboardImage {
public:
    virtual ~ClipboardImage() = default;
    virtual bool publish(const QImage &picture) = 0;
    virtual void publishWhenReady(QFuture<QImage> picture) = 0;
};

} // namespace quarlo
