#pragma once
// Clipboard content for a picture. Other programs are offered "image/png" alone, as bytes encoded
// once on a worker thread; readers in this process also get the image itself
// (QClipboard::image()). Advertising Qt's image format as well would let the X11 and Wayland
// clipboards offer further image types that Qt encodes anew, on the GUI thread, for every paste.
// The picture may still be in the making when the content takes the clipboard: the formats are
// known at once, and a request for the data waits until the picture is made and encoded (the X
// selection protocol and Wayland's data offers both let the answer come late). Only the PNG is
// kept once it is made: an in-process reader of the image gets it decoded again, in the picture's
// own pixel format, colour space and pixel ratio (lossless: the same pixels). A picture that
// comes out null gives empty data.
#include <QColorSpace>
#include <QFuture>
#include <QImage>
#include <QMimeData>
#include <functional>

namespace quarlo {

class ImageMimeData : public QMimeData {
    Q_OBJECT
public:
    using Encoder = std::function<QByteArray(const QImage &)>;

    // `picture` is encoded on the thread pool once it is ready; this content is its only reader.
    ImageMimeData(QFuture<QImage> picture, Encoder encoder);

    QStringList formats() const override;
    bool hasFormat(const QString &mimeType) const override;

    // The PNG bytes, ready once encoded (empty for a null picture).
    QFuture<QByteArray> png() const;

protected:
    QVariant retrieveData(const QString &mimeType, QMetaType type) const override;

private:
    struct Encoded {
        QByteArray png;
        QImage::Format format = QImage::Format_Invalid;
        qreal devicePixelRatio = 1;
        QColorSpace colorSpace;
    };
    QFuture<Encoded> m_encoded;
};

} // namespace quarlo
