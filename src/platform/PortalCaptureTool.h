#pragma once
// The picker for a Wayland session (and for X clients inside one, where X11 grabs see black):
// pictures come from the desktop's screenshot service, org.freedesktop.portal.Screenshot.
//
// Area: one non-interactive picture of the whole desktop, then Quarlo's own overlay over that
// frozen picture, one full-screen window per screen with the same drawing and keys as on X11
// (drag, Escape or right click to cancel); the dragged area is cut at native pixels. Space hands
// over to window picking. Window: the service's interactive mode, since a Wayland client cannot
// list windows; the desktop's own picker chooses. A request the person cancels or the desktop
// denies is a cancel. No service, an error from it, or a picture that cannot be read is a
// failure whose reason names what to install.
#include "platform/CaptureTool.h"

#include <QList>
#include <QPointer>
#include <QTimer>
#include <memory>

class QDBusConnection;

namespace quarlo {

class CaptureOverlay;
class PortalRequest;

class PortalCaptureTool : public CaptureTool {
    Q_OBJECT
public:
    explicit PortalCaptureTool(const QDBusConnection &bus, QObject *parent = nullptr);
    ~PortalCaptureTool() override;

    CaptureCapabilities capabilities() const override;
    void start(CaptureMode mode) override;
    void cancel() override;

    bool isRunning() const;
    QList<CaptureOverlay *> overlays() const;

    // How long the service may take: a picture of the desktop comes at once, the desktop's own
    // picker waits for the person.
    static constexpr int desktopShotTimeoutMs = 30'000;
    static constexpr int pickerTimeoutMs = 10 * 60'000;
    // How long the overlay of an X client stays up after the capture (30 ms sufficed on sway).
    static constexpr int clipboardHandOverMs = 100;

private:
    void request(CaptureMode mode);
    void answered(CaptureMode mode, uint response, const QVariantMap &results);
    void showOverlays(const QImage &desktop);
    void take(CaptureOverlay *overlay, const QRect &points);
    void closeOverlays();

    std::unique_ptr<QDBusConnection> m_bus;
    QPointer<PortalRequest> m_request;
    QList<QPointer<CaptureOverlay>> m_overlays;
    QTimer m_handOver;
};

} // namespace quarlo
