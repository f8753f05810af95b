#include "platform/ImageMimeData.h"

#include <QtConcurrent/QtConcurrentRun>

namespace {
const QString pngType = QStringLiteral("image/png");
const QString qtImageType = QStringLiteral("application/x-qt-image");
} // namespace

ImageMimeData::ImageMimeData(const QImage &image, Encoder encoder)
    : m_image(image)
    , m_png(QtConcurrent::run([image, encoder = std::move(encoder)] { return encoder(image); })) {}

QStringList ImageMimeData::formats() const {
    return {pngType};
}

bool ImageMimeData::hasFormat(const QString &mimeType) const {
    return mimeType == pngType || mimeType == qtImageType;
}

QVariant ImageMimeData::retrieveData(const QString &mimeType, QMetaType type) const {
    if (mimeType == pngType)
        return m_png.result();
    if (mimeType == qtImageType && type.id() == QMetaType::QImage)
        return m_image;
    return {};
}
