#include "platform/SystemClipboardImage.h"

#include <QClipboard>
#include <QFuture>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>

namespace quarlo {

namespace {

// A Wayland compositor takes a clipboard offer only from a client that holds the keyboard and
// quotes a recent input serial; after the desktop's own picker closed, none of our windows does.
// wl-copy (wl-clipboard) sets the selection through the compositor's data-control protocol, or
// its own short-lived surface, and serves it from a process of its own.
void offerThroughWlCopy(const QByteArray &png) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("wl-copy"));
    if (program.isEmpty() || png.isEmpty())
        return;
    auto *copy = new QProcess(qApp);
    copy->setStandardOutputFile(QProcess::nullDevice());
    copy->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(copy, &QProcess::finished, copy, &QObject::deleteLater);
    QObject::connect(copy, &QProcess::errorOccurred, copy, &QObject::deleteLater);
    copy->start(program, {QStringLiteral("--type"), QStringLiteral("image/png")});
    copy->write(png);
    copy->closeWriteChannel();
}

} // namespace

bool SystemClipboardImage::publish(const QImage &picture) {
    if (picture.isNull())
        return false;
    publishWhenReady(QtFuture::makeReadyFuture(picture));
    return true;
}

void SystemClipboardImage::publishWhenReady(QFuture<QImage> picture) {
    auto *content = new ImageMimeData(std::move(picture), m_encoder);
    QFuture<QByteArray> png = content->png();
    QGuiApplication::clipboard()->setMimeData(content, QClipboard::Clipboard);
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
        !QGuiApplication::focusWindow())
        png.then(qApp, [](const QByteArray &bytes) { offerThroughWlCopy(bytes); });
}

} // namespace quarlo
