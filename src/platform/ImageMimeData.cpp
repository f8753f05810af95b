#include "platform/ImageMimeData.h"

#include <QtConcurrent/QtConcurrentRun>
#include <memory>

namespace {
const QString pngType = QStringLiteral("image/png");
const QString qtImageType = QStringLiteral("application/x-qt-image");
} // namespace

// The worker's copy of the picture is its only one, let go when the encoding is done.
ImageMimeData::ImageMimeData(const QImage &image, Encoder encoder)
    : m_format(image.format())
    , m_devicePixelRatio(image.devicePixelRatio())
    , m_colorSpace(image.colorSpace())
    , m_png(QtConcurrent::run([held = std::make_shared<QImage>(image), encoder = std::move(encoder)] {
        QByteArray png = encoder(*held);
        *held = QImage();
        return png;
    })) {}

QStringList ImageMimeData::formats() const {
    return {pngType};
}

bool ImageMimeData::hasFormat(const QString &mimeType) const {
    return mimeType == pngType || mimeType == qtImageType;
}

QVariant ImageMimeData::retrieveData(const QString &mimeType, QMetaType type) const {
    if (mimeType == pngType)
        return m_png.result();
    if (mimeType == qtImageType && type.id() == QMetaType::QImage) {
        QImage image = QImage::fromData(m_png.result(), "PNG");
        if (image.isNull())
            return {};
        if (image.format() != m_format && m_format != QImage::Format_Invalid)
            image.convertTo(m_format);
        image.setDevicePixelRatio(m_devicePixelRatio);
        // The PNG's sRGB mark is only a label; the picture had its own (often none).
        image.setColorSpace(m_colorSpace);
        return image;
    }
    return {};
}
