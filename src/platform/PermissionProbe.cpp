#include "platform/PermissionProbe.h"

#include "platform/SessionType.h"

#include <QGuiApplication>
#include <xcb/xcb.h>

namespace {

bool x11DisplayReachable() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    return connection && xcb_connection_has_error(connection) == 0;
}

// Both answers are read from the running session only: nothing here can prompt.
class SessionProbe final : public PermissionProbe {
public:
    bool accessibilityTrusted() const override {
        return currentSessionType() == SessionType::X11 && x11DisplayReachable();
    }
    bool screenRecordingGranted() const override { return x11DisplayReachable(); }
};

} // namespace

PermissionProbe &PermissionProbe::system() {
    static SessionProbe probe;
    return probe;
}
