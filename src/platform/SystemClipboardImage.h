#pragma once
// The desktop's clipboard. The PNG is made by `encoder` on a worker thread, starting once the
// picture is there; a paste that arrives before it is done waits for it. In a Wayland session
// where none of our windows has the keyboard (after the desktop's own window picker), the
// compositor would refuse the offer: the PNG is then also handed to wl-copy, when installed.
#include "platform/ClipboardImage.h"
#include "platform/ImageMimeData.h"

namespace quarlo {

class SystemClipboardImage final : public ClipboardImage {
public:
    explicit SystemClipboardImage(ImageMimeData::Encoder encoder)
        : m_encoder(std::move(encoder)) {}

    bool publish(const QImage &picture) override;
    void publishWhenReady(QFuture<QImage> picture) override;

private:
    ImageMimeData::Encoder m_encoder;
};

} // namespace quarlo
