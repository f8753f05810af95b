#include "platform/KeyGrabber.h"

#include "platform/PortalKeyGrabber.h"
#include "platform/SessionType.h"
#include "platform/X11KeyGrabber.h"

#include <cstdio>
#include <memory>

namespace quarlo {

std::unique_ptr<KeyGrabber> createKeyGrabber(SessionType session) {
    if (session == SessionType::X11) {
        if (auto grabber = X11KeyGrabber::fromApplication())
            return grabber;
    }
    if (session == SessionType::Wayland) {
        // Wayland gives no program the keys aimed at others: the desktop portal binds them, where
        // it offers that; elsewhere the desktop's own shortcut settings run the capture commands.
        if (auto grabber = PortalKeyGrabber::create(QDBusConnection::sessionBus()))
            return grabber;
        //% "Global shortcuts are not available in a Wayland session. Bind the commands "
        //% "\"quarlo --capture-area\" and \"quarlo --capture-window\" to keys in your desktop's "
        //% "keyboard settings."
        const QString hint = qtTrId("wayland.shortcuts.unavailable");
        std::fprintf(stderr, "quarlo: %s\n", qPrintable(hint));
    }
    return std::make_unique<NullKeyGrabber>();
}

} // namespace quarlo
