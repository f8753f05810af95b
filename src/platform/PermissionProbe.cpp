#include "platform/PermissionProbe.h"

#include "platform/KeyGrabber.h"
#include "platform/SessionType.h"
#include "platform/X11Connection.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

namespace quarlo {

namespace {

bool x11DisplayReachable() {
    return X11Connection::applicationConnection() != nullptr;
}

// Whether a desktop portal runs or can be started on the session bus.
bool desktopPortalReachable() {
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    const QString portal = QStringLiteral("org.freedesktop.portal.Desktop");
    return bus.interface()->isServiceRegistered(portal).value() ||
           bus.interface()->activatableServiceNames().value().contains(portal);
}

// Both answers are read from the running session only: nothing here can prompt. In a Wayland
// session keys arrive through the desktop portal's shortcuts, where it has them, and pictures
// through its screenshot service; X11 grabs would see nothing there.
class SessionProbe final : public PermissionProbe {
public:
    explicit SessionProbe(const KeyGrabber &grabber)
        : m_grabber(grabber) {}

    bool accessibilityTrusted() const override {
        switch (currentSessionType()) {
        case SessionType::X11:
            return x11DisplayReachable();
        case SessionType::Wayland:
            return m_grabber.isAvailable();
        case SessionType::Other:
            break;
        }
        return false;
    }
    bool screenRecordingGranted() const override {
        switch (currentSessionType()) {
        case SessionType::X11:
            return x11DisplayReachable();
        case SessionType::Wayland:
            return desktopPortalReachable();
        case SessionType::Other:
            break;
        }
        return false;
    }
    // An X11 session's display and key grabs last as long as the program (it ends with its
    // display connection); a Wayland portal can come and go, and can learn shortcuts later.
    bool answersCanChange() const override { return currentSessionType() != SessionType::X11; }

private:
    const KeyGrabber &m_grabber;
};

} // namespace

std::unique_ptr<PermissionProbe> createPermissionProbe(const KeyGrabber &grabber) {
    return std::make_unique<SessionProbe>(grabber);
}

} // namespace quarlo
