#include "render/ImageFileEncoding.h"

#include "render/PngEncoder.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <cmath>

namespace quarlo {

QByteArray encodeImageFile(const QImage &image, const QByteArray &format) {
    if (image.isNull())
        return {};
    if (format == "png")
        return encodePng(image);
    if (format != "jpeg" && format != "webp")
        return {};
    QImage source = image;
    if (format == "jpeg" && image.hasAlphaChannel()) {
        source = QImage(image.size(), QImage::Format_RGB32);
        if (source.isNull())
            return {};
        source.fill(Qt::white);
        QPainter painter(&source);
        painter.drawImage(QPoint(0, 0), image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    const double dpr = image.devicePixelRatio();
    source.setDevicePixelRatio(1);
    if (dpr > 0 && dpr != 1 && std::isfinite(dpr)) {
        const int perMetre = int(std::lround(std::min(dpr, 1e4) * 72 / 0.0254));
        source.setDotsPerMeterX(perMetre);
        source.setDotsPerMeterY(perMetre);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(format == "webp" ? 95 : 92);
    if (!writer.write(source))
        return {};
    return bytes;
}

} // namespace quarlo
