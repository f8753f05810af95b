#pragma once
// Clipboard content for the editor's rendered picture: "image/png" bytes encoded once, when the
// picture is copied, and the image itself for readers in this process (QClipboard::image()).
// Only "image/png" is advertised: were the image format advertised too, Qt's X11 clipboard would
// encode a fresh PNG on the GUI thread for every paste instead of handing out these bytes.
#include <QByteArray>
#include <QImage>
#include <QMimeData>

class RenderedImageMimeData : public QMimeData {
    Q_OBJECT
public:
    explicit RenderedImageMimeData(const QImage &image);

    QStringList formats() const override;
    bool hasFormat(const QString &mimeType) const override;
    const QByteArray &png() const { return m_png; }

    // Replaces the clipboard's content with `image`; false when it could not be encoded.
    static bool publish(const QImage &image);

protected:
    QVariant retrieveData(const QString &mimeType, QMetaType type) const override;

private:
    QImage m_image;
    QByteArray m_png;
};
