#include "platform/ImageMimeData.h"

#include <QThreadPool>

namespace quarlo {

namespace {
const QString pngType = QStringLiteral("image/png");
const QString qtImageType = QStringLiteral("application/x-qt-image");
} // namespace

// Nothing here keeps the picture: its future is this content's alone, so the pixels go once the
// encoding has read them, and from then on only the PNG is held.
ImageMimeData::ImageMimeData(QFuture<QImage> picture, Encoder encoder)
    : m_encoded(
          picture.then(QThreadPool::globalInstance(), [encoder = std::move(encoder)](QFuture<QImage> made) {
              Encoded encoded;
              if (made.isValid() && made.resultCount() > 0) {
                  const QImage image = made.result();
                  encoded.format = image.format();
                  encoded.devicePixelRatio = image.devicePixelRatio();
                  encoded.colorSpace = image.colorSpace();
                  if (!image.isNull())
                      encoded.png = encoder(image);
              }
              return encoded;
          })) {}

QStringList ImageMimeData::formats() const {
    return {pngType};
}

bool ImageMimeData::hasFormat(const QString &mimeType) const {
    return mimeType == pngType || mimeType == qtImageType;
}

QFuture<QByteArray> ImageMimeData::png() const {
    return QFuture<Encoded>(m_encoded).then([](const Encoded &encoded) { return encoded.png; });
}

QVariant ImageMimeData::retrieveData(const QString &mimeType, QMetaType type) const {
    // Blocks until the picture is encoded: a paste that comes early gets the whole picture late.
    QFuture<Encoded> encoding = m_encoded;
    encoding.waitForFinished();
    if (encoding.resultCount() == 0)
        return {};
    const Encoded encoded = encoding.result();
    if (mimeType == pngType)
        return encoded.png;
    if (mimeType == qtImageType && type.id() == QMetaType::QImage) {
        QImage image = QImage::fromData(encoded.png, "PNG");
        if (image.isNull())
            return {};
        if (image.format() != encoded.format && encoded.format != QImage::Format_Invalid)
            image.convertTo(encoded.format);
        image.setDevicePixelRatio(encoded.devicePixelRatio);
        // The PNG's sRGB mark is only a label; the picture had its own (often none).
        image.setColorSpace(encoded.colorSpace);
        return image;
    }
    return {};
}

} // namespace quarlo
