#include "editor/RenderedImageMimeData.h"

#include "render/PngEncoder.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {
const QString pngType = QStringLiteral("image/png");
const QString qtImageType = QStringLiteral("application/x-qt-image");
} // namespace

RenderedImageMimeData::RenderedImageMimeData(const QImage &image)
    : m_image(image)
    , m_png(encodePng(image)) {}

QStringList RenderedImageMimeData::formats() const {
    return m_png.isEmpty() ? QStringList() : QStringList{pngType};
}

bool RenderedImageMimeData::hasFormat(const QString &mimeType) const {
    return mimeType == pngType && !m_png.isEmpty();
}

QVariant RenderedImageMimeData::retrieveData(const QString &mimeType, QMetaType type) const {
    if (mimeType == pngType)
        return m_png;
    if (mimeType == qtImageType && type.id() == QMetaType::QImage)
        return m_image;
    return {};
}

bool RenderedImageMimeData::publish(const QImage &image) {
    auto *data = new RenderedImageMimeData(image);
    if (data->png().isEmpty()) {
        delete data;
        return false;
    }
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
    return true;
}
