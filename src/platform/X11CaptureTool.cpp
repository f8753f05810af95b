#include "platform/X11CaptureTool.h"

#include "platform/CaptureGeometry.h"
#include "platform/CaptureOverlay.h"
#include "platform/X11WindowStack.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

X11CaptureTool::X11CaptureTool(CapturedImageMimeData::Encoder encoder, QObject *parent)
    : CaptureTool(parent)
    , m_encoder(std::move(encoder)) {
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &X11CaptureTool::cancel);
}

X11CaptureTool::~X11CaptureTool() {
    for (const auto &overlay : std::as_const(m_overlays))
        delete overlay.data();
}

QList<CaptureOverlay *> X11CaptureTool::overlays() const {
    QList<CaptureOverlay *> list;
    for (const auto &overlay : m_overlays) {
        if (overlay)
            list << overlay.data();
    }
    return list;
}

bool X11CaptureTool::start(CaptureMode mode) {
    if (isRunning())
        return false;
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return false;

    // Freeze everything first, so no overlay of ours shows up in another screen's picture.
    QList<QPixmap> grabs;
    for (QScreen *screen : screens) {
        QPixmap grab = screen->grabWindow(0);
        if (grab.isNull())
            return false;
        grab.setDevicePixelRatio(screen->devicePixelRatio());
        grabs << grab;
    }
    const std::vector<QRect> desktopFrames = X11WindowStack::topDownFrames();

    m_mode = mode;
    QScreen *pointerScreen = QGuiApplication::screenAt(QCursor::pos());
    if (!pointerScreen)
        pointerScreen = QGuiApplication::primaryScreen();
    for (qsizetype i = 0; i < screens.size(); ++i) {
        QScreen *screen = screens[i];
        std::vector<QRect> frames;
        for (const QRect &frame : desktopFrames) {
            const QRect local = CaptureGeometry::desktopPixelsToLocalPoints(frame, screen->geometry(),
                                                                            screen->devicePixelRatio());
            if (local.intersects(QRect(QPoint(), screen->size())))
                frames.push_back(local);
        }
        auto *overlay = new CaptureOverlay(screen, grabs[i], std::move(frames), mode);
        connect(overlay, &CaptureOverlay::chosen, this,
                [this, overlay](const QRect &points) { take(overlay, points); });
        connect(overlay, &CaptureOverlay::cancelRequested, this, &X11CaptureTool::cancel);
        connect(overlay, &CaptureOverlay::modeToggleRequested, this, &X11CaptureTool::toggleMode);
        m_overlays << overlay;
    }
    for (const auto &overlay : std::as_const(m_overlays))
        overlay->present(overlay->screen() == pointerScreen);
    return true;
}

void X11CaptureTool::toggleMode() {
    m_mode = m_mode == CaptureMode::area ? CaptureMode::window : CaptureMode::area;
    for (const auto &overlay : std::as_const(m_overlays)) {
        if (overlay)
            overlay->setMode(m_mode);
    }
}

void X11CaptureTool::take(CaptureOverlay *overlay, const QRect &points) {
    const QPixmap &frozen = overlay->frozen();
    const qreal ratio = frozen.devicePixelRatio();
    const QRect pixels = CaptureGeometry::toGrabPixels(points, ratio, frozen.size());
    QImage image = frozen.copy(pixels).toImage();
    image.setDevicePixelRatio(ratio);
    finish();
    if (!image.isNull())
        CapturedImageMimeData::publish(image, m_encoder);
    Q_EMIT finished();
}

void X11CaptureTool::cancel() {
    if (!isRunning())
        return;
    finish();
    Q_EMIT finished();
}

void X11CaptureTool::finish() {
    const auto overlays = std::exchange(m_overlays, {});
    for (const auto &overlay : overlays) {
        if (overlay) {
            overlay->hide();
            overlay->deleteLater();
        }
    }
}
