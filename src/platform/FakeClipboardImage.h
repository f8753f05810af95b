#pragma once
// A clipboard double for tests: keeps every picture it was given instead of touching the clipboard.
#include "platform/ClipboardImage.h"

#include <QList>

namespace quarlo {

class FakeClipboardImage final : public ClipboardImage {
public:
    bool publish(const QImage &picture) override {
        if (picture.isNull())
            return false;
        published << picture;
        return true;
    }
    void publishWhenReady(QFuture<QImage> picture) override {
        if (const QImage made = picture.result(); !made.isNull())
            published << made;
    }
    QList<QImage> published;
};

} // namespace quarlo
