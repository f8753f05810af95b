#include "platform/PortalCaptureTool.h"

#include "platform/CaptureGeometry.h"
#include "platform/CaptureOverlay.h"
#include "platform/DesktopShotGeometry.h"
#include "platform/PortalPicture.h"
#include "platform/PortalRequest.h"

#include <QCursor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace quarlo {

namespace {
const QString screenshotInterface = QStringLiteral("org.freedesktop.portal.Screenshot");

QString reasonForError(const QString &error) {
    if (error == QLatin1String("timeout")) {
        //% "The desktop's screenshot service did not answer."
        return qtTrId("capture.portal.timeout");
    }
    // No portal at all, or a portal without a screenshot backend for this desktop.
    if (error.startsWith(QLatin1String("org.freedesktop.DBus.Error."))) {
        //% "Quarlo cannot capture the screen in this Wayland session: no desktop screenshot service "
        //% "answered. Install xdg-desktop-portal and the portal backend of your desktop "
        //% "(xdg-desktop-portal-gnome, -kde or -wlr)."
        return qtTrId("capture.unavailable.wayland");
    }
    //% "The desktop's screenshot service could not take the picture."
    return qtTrId("capture.portal.failed");
}
} // namespace

PortalCaptureTool::PortalCaptureTool(const QDBusConnection &bus, QObject *parent)
    : CaptureTool(parent)
    , m_bus(std::make_unique<QDBusConnection>(bus)) {
    m_handOver.setSingleShot(true);
    m_handOver.setInterval(clipboardHandOverMs);
    connect(&m_handOver, &QTimer::timeout, this, &PortalCaptureTool::closeOverlays);
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &PortalCaptureTool::cancel);
}

PortalCaptureTool::~PortalCaptureTool() {
    for (const auto &overlay : std::as_const(m_overlays))
        delete overlay.data();
}

CaptureCapabilities PortalCaptureTool::capabilities() const {
    bool reachable = false;
    if (m_bus->isConnected()) {
        QDBusConnectionInterface *bus = m_bus->interface();
        reachable = bus->isServiceRegistered(PortalRequest::service).value() ||
                    bus->activatableServiceNames().value().contains(PortalRequest::service);
    }
    return {reachable, true, true};
}

bool PortalCaptureTool::isRunning() const {
    return m_request || (!m_overlays.isEmpty() && !m_handOver.isActive());
}

QList<CaptureOverlay *> PortalCaptureTool::overlays() const {
    QList<CaptureOverlay *> list;
    for (const auto &overlay : m_overlays) {
        if (overlay)
            list << overlay.data();
    }
    return list;
}

void PortalCaptureTool::start(CaptureMode mode) {
    if (isRunning())
        return;
    if (m_handOver.isActive())
        closeOverlays();
    if (QGuiApplication::screens().isEmpty()) {
        Q_EMIT failed(qtTrId("capture.noScreen"));
        return;
    }
    request(mode);
}

void PortalCaptureTool::request(CaptureMode mode) {
    const bool interactive = mode == CaptureMode::window;
    const QVariantMap options{{QStringLiteral("interactive"), interactive},
                              {QStringLiteral("modal"), interactive}};
    auto *request = new PortalRequest(*m_bus, screenshotInterface, QStringLiteral("Screenshot"), {QString()},
                                      options, interactive ? pickerTimeoutMs : desktopShotTimeoutMs, this);
    m_request = request;
    connect(request, &PortalRequest::responded, this,
            [this, request, mode](uint response, const QVariantMap &results) {
                request->deleteLater();
                m_request.clear();
                answered(mode, response, results);
            });
    connect(request, &PortalRequest::failed, this, [this, request](const QString &error) {
        request->deleteLater();
        m_request.clear();
        Q_EMIT failed(reasonForError(error));
    });
}

void PortalCaptureTool::answered(CaptureMode mode, uint response, const QVariantMap &results) {
    // 1: the person cancelled; 2: ended otherwise, which is how a denial arrives.
    if (response != 0) {
        Q_EMIT cancelled();
        return;
    }
    const PortalPicture::ReadResult read = PortalPicture::read(
        results.value(QStringLiteral("uri")).toString(), PortalPicture::temporaryFolders());
    if (read.failure != PortalPicture::ReadFailure::None) {
        //% "The desktop's screenshot service returned no usable picture."
        Q_EMIT failed(qtTrId("capture.portal.badPicture"));
        return;
    }
    if (mode == CaptureMode::window) {
        Q_EMIT captured(read.picture);
        return;
    }
    if (mode == CaptureMode::screen) {
        // The screen under the pointer, cut from the desktop's picture of all screens.
        const QList<QScreen *> screens = QGuiApplication::screens();
        QList<QRect> geometries;
        for (const QScreen *screen : screens)
            geometries << screen->geometry();
        QScreen *pointer = QGuiApplication::screenAt(QCursor::pos());
        if (!pointer)
            pointer = QGuiApplication::primaryScreen();
        const QRect part = pointer ? DesktopShotGeometry::screenInShot(
                                         read.picture.size(), DesktopShotGeometry::boundingBox(geometries),
                                         pointer->geometry())
                                   : QRect();
        QImage picture = part.isEmpty() ? read.picture : read.picture.copy(part);
        if (pointer)
            picture.setDevicePixelRatio(read.picture.devicePixelRatio());
        Q_EMIT captured(picture);
        return;
    }
    showOverlays(read.picture);
}

void PortalCaptureTool::showOverlays(const QImage &desktop) {
    const QList<QScreen *> screens = QGuiApplication::screens();
    QList<QRect> geometries;
    for (const QScreen *screen : screens)
        geometries << screen->geometry();
    const QRect box = DesktopShotGeometry::boundingBox(geometries);
    for (QScreen *screen : screens) {
        const QRect part = DesktopShotGeometry::screenInShot(desktop.size(), box, screen->geometry());
        if (part.isEmpty())
            continue;
        QPixmap frozen = QPixmap::fromImage(desktop.copy(part));
        // The service's pixels per point on this screen: native pixels are kept.
        frozen.setDevicePixelRatio(qreal(part.width()) / screen->geometry().width());
        auto *overlay = new CaptureOverlay(screen, frozen, {}, CaptureMode::area);
        connect(overlay, &CaptureOverlay::chosen, this,
                [this, overlay](const QRect &points) { take(overlay, points); });
        connect(overlay, &CaptureOverlay::cancelRequested, this, &PortalCaptureTool::cancel);
        // No window list here: Space hands the pick to the desktop's own window picker.
        connect(overlay, &CaptureOverlay::modeToggleRequested, this, [this] {
            closeOverlays();
            request(CaptureMode::window);
        });
        m_overlays << overlay;
    }
    // The crosshair is drawn only where the pointer is.
    for (const auto &overlay : std::as_const(m_overlays)) {
        for (const auto &other : std::as_const(m_overlays)) {
            if (other != overlay)
                connect(overlay, &CaptureOverlay::pointerEntered, other, &CaptureOverlay::dropPointer);
        }
    }
    if (m_overlays.isEmpty()) {
        Q_EMIT failed(qtTrId("capture.portal.badPicture"));
        return;
    }
    for (const auto &overlay : std::as_const(m_overlays))
        overlay->presentFullScreen();
}

void PortalCaptureTool::take(CaptureOverlay *overlay, const QRect &points) {
    const QImage picture = overlay->picture(points);
    // Reported while the overlay still has the keyboard, so the clipboard offer is accepted.
    Q_EMIT captured(picture);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        closeOverlays();
        return;
    }
    // An X client's clipboard reaches Wayland clients only while one of its windows has focus,
    // after a round trip between the compositor and Qt: the overlay stays up that long.
    for (const auto &shown : std::as_const(m_overlays)) {
        if (shown)
            shown->setEnabled(false);
    }
    m_handOver.start();
}

void PortalCaptureTool::cancel() {
    if (!isRunning())
        return;
    if (m_request) {
        m_request->close();
        m_request->deleteLater();
        m_request.clear();
    }
    closeOverlays();
    Q_EMIT cancelled();
}

void PortalCaptureTool::closeOverlays() {
    m_handOver.stop();
    const auto overlays = std::exchange(m_overlays, {});
    for (const auto &overlay : overlays) {
        if (overlay) {
            overlay->hide();
            overlay->deleteLater();
        }
    }
}

} // namespace quarlo
