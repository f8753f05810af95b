#pragma once
// A picture kept for a later use that may never come (the last capture, for "Edit Last
// Capture"), held as PNG bytes: a screenful of pixels is 8 MB at 1920 x 1080 and 33 MB at 4K,
// its PNG a fraction of that. It is encoded on the thread pool; until then the pixels are held.
// picture() decodes it again (waiting for the encoding if need be) to the same pixels, pixel
// format, pixel ratio and colour space. Copies share the bytes. Main thread.
#include <QColorSpace>
#include <QFuture>
#include <QImage>

namespace quarlo {

class KeptPicture {
public:
    KeptPicture() = default;
    explicit KeptPicture(const QImage &picture);

    bool isNull() const { return !m_png.isValid(); }
    QImage picture() const;
    // Whether `image` is the picture kept here: the one it was made from or last decoded to.
    bool holds(const QImage &image) const;

private:
    QFuture<QByteArray> m_png;
    QImage::Format m_format = QImage::Format_Invalid;
    qreal m_devicePixelRatio = 1;
    QColorSpace m_colorSpace;
    mutable qint64 m_imageKey = 0;
};

} // namespace quarlo
