#pragma once
// Clipboard content for a picture. Other programs are offered "image/png" alone, as bytes encoded
// once on a worker thread; readers in this process also get the image itself
// (QClipboard::image()). Advertising Qt's image format as well would let the X11 and Wayland
// clipboards offer further image types that Qt encodes anew, on the GUI thread, for every paste.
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
    QImage m_image;
    QFuture<QByteArray> m_png;
};
