#include "platform/SystemClipboardImage.h"

#include <QClipboard>
#include <QGuiApplication>

bool SystemClipboardImage::publish(const QImage &picture) {
    if (picture.isNull())
        return false;
    QGuiApplication::clipboard()->setMimeData(new ImageMimeData(picture, m_encoder), QClipboard::Clipboard);
    return true;
}
