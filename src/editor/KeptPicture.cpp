#include "editor/KeptPicture.h"

#include "render/PngEncoder.h"

#include <QtConcurrent/QtConcurrentRun>

namespace quarlo {

KeptPicture::KeptPicture(const QImage &picture)
    : m_format(picture.format())
    , m_devicePixelRatio(picture.devicePixelRatio())
    , m_colorSpace(picture.colorSpace())
    , m_imageKey(picture.cacheKey()) {
    if (!picture.isNull())
        m_png = QtConcurrent::run([picture] { return encodePng(picture); });
}

QImage KeptPicture::picture() const {
    if (isNull())
        return {};
    QImage image = QImage::fromData(m_png.result(), "PNG");
    if (image.isNull())
        return {};
    if (image.format() != m_format && m_format != QImage::Format_Invalid)
        image.convertTo(m_format);
    image.setDevicePixelRatio(m_devicePixelRatio);
    // The PNG's sRGB mark is only a label; the picture had its own (often none).
    image.setColorSpace(m_colorSpace);
    m_imageKey = image.cacheKey();
    return image;
}

bool KeptPicture::holds(const QImage &image) const {
    return !isNull() && image.cacheKey() == m_imageKey;
}

} // namespace quarlo
