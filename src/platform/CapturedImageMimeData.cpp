#include "platform/CapturedImageMimeData.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtConcurrent/QtConcurrentRun>

namespace {
const QString pngType = QStringLiteral("image/png");
}

CapturedImageMimeData::CapturedImageMimeData(const QImage &image, Encoder encoder)
    : m_png(QtConcurrent::run([image, encoder = std::move(encoder)] { return encoder(image); })) {
    setImageData(image);
}

QStringList CapturedImageMimeData::formats() const {
    QStringList list = QMimeData::formats();
    if (!list.contains(pngType))
        list.prepend(pngType);
    return list;
}

bool CapturedImageMimeData::hasFormat(const QString &mimeType) const {
    return mimeType == pngType || QMimeData::hasFormat(mimeType);
}

QVariant CapturedImageMimeData::retrieveData(const QString &mimeType, QMetaType type) const {
    if (mimeType == pngType) {
        const QByteArray bytes = m_png.result();
        if (!bytes.isEmpty())
            return bytes;
    }
    return QMimeData::retrieveData(mimeType, type);
}

void CapturedImageMimeData::publish(const QImage &image, Encoder encoder) {
    QGuiApplication::clipboard()->setMimeData(new CapturedImageMimeData(image, std::move(encoder)),
                                              QClipboard::Clipboard);
}
