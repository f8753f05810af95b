#pragma once
// Clipboard content for a captured picture: the image itself for Qt clients and "image/png" bytes
// for everyone else. The PNG is encoded once, on a worker thread, starting when the content is
// created; a paste that arrives before the encoder is done waits for it. Without this Qt would
// encode the PNG anew for every paste, on the GUI thread.
#include <QFuture>
#include <QImage>
#include <QMimeData>
#include <functional>

class CapturedImageMimeData : public QMimeData {
    Q_OBJECT
public:
    using Encoder = std::function<QByteArray(const QImage &)>;

    CapturedImageMimeData(const QImage &image, Encoder encoder);

    QStringList formats() const override;
    bool hasFormat(const QString &mimeType) const override;

    // Puts `image` on the clipboard selection; the clipboard owns the content from then on.
    static void publish(const QImage &image, Encoder encoder);

protected:
    QVariant retrieveData(const QString &mimeType, QMetaType type) const override;

private:
    QFuture<QByteArray> m_png;
};
