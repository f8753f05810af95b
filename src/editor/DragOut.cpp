#include "editor/DragOut.h"

#include "editor/ImageExport.h"

#include <QDrag>
#include <QFile>
#include <QMimeData>
#include <QPixmap>
#include <QUrl>
#include <QWidget>

namespace quarlo {

QMimeData *DragOut::mimeData(const QImage &rendered, const QString &baseName) {
    if (rendered.isNull())
        return nullptr;
    const QString path = ImageExport::writeTemporaryPng(rendered, baseName);
    if (path.isEmpty())
        return nullptr;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    auto *mime = new QMimeData;
    mime->setData(QStringLiteral("image/png"), file.readAll());
    mime->setUrls({QUrl::fromLocalFile(path)});
    return mime;
}

Qt::DropAction DragOut::start(QWidget *source, const QImage &rendered, const QString &baseName) {
    QMimeData *mime = mimeData(rendered, baseName);
    if (!mime || !source)
        return Qt::IgnoreAction;
    auto *drag = new QDrag(source);
    drag->setMimeData(mime);
    // A small picture under the pointer shows what is being dragged.
    QImage preview = rendered.scaled(QSize(160, 160) * source->devicePixelRatioF(), Qt::KeepAspectRatio,
                                     Qt::SmoothTransformation);
    preview.setDevicePixelRatio(source->devicePixelRatioF());
    drag->setPixmap(QPixmap::fromImage(preview));
    drag->setHotSpot(QPoint(int(preview.deviceIndependentSize().width() / 2),
                            int(preview.deviceIndependentSize().height() / 2)));
    return drag->exec(Qt::CopyAction, Qt::CopyAction);
}

} // namespace quarlo
