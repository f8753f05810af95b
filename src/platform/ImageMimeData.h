#pragma once
// Clipboard content for a picture. Other programs are offered "image/png" alone, as bytes encoded
// once on a worker thread; readers in this process also get the image itself
// (QClipboard::image()). Advertising Qt's image format as well would let the X11 and Wayland
// clipboards offer further image types that Qt encodes anew, on the GUI thread, for every paste.
// Only the PNG is kept once it is made: an in-process reader of the image gets it decoded again,
// in the picture's own pixel format, colour space and pixel ratio (lossless: the same pixels).
#include <QColorSpace>
#include <QFuture>
#include <QImage>
#include <QMimeData>
#include <functional>

class ImageMimeData : public QMimeData {
    Q_OBJECT
public:
    using Encoder = std::function<QByteArray(const QImage &)>;

    ImageMimeData(const QImage &image, Encoder encoder);

    QStringList formats() const override;
    bool hasFormat(const QString &mimeType) const override;

protected:
    QVariant retrieveData(const QString &mimeType, QMetaType type) const override;

private:
    QImage::Format m_format;
    qreal m_devicePixelRatio;
    QColorSpace m_colorSpace;
    QFuture<QByteArray> m_png;
};
