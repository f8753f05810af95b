#include "platform/KeyGrabber.h"

#include "platform/SessionType.h"
#include "platform/X11KeyGrabber.h"

#include <cstdio>
#include <memory>

std::unique_ptr<KeyGrabber> createKeyGrabber(SessionType session) {
    if (session == SessionType::X11) {
        if (auto grabber = X11KeyGrabber::fromApplication())
            return grabber;
    }
    if (session == SessionType::Wayland) {
        // Wayland gives no program the keys aimed at others. A desktop-portal
        // (org.freedesktop.portal.GlobalShortcuts) backend belongs here; until then the desktop's
        // own shortcut settings run the capture commands.
        //% "Global shortcuts are not available in a Wayland session. Bind the commands "
        //% "\"quarlo --capture-area\" and \"quarlo --capture-window\" to keys in your desktop's "
        //% "keyboard settings."
        const QString hint = qtTrId("wayland.shortcuts.unavailable");
        std::fprintf(stderr, "quarlo: %s\n", qPrintable(hint));
    }
    return std::make_unique<NullKeyGrabber>();
}

KeyGrabber &KeyGrabber::system() {
    static const std::unique_ptr<KeyGrabber> grabber = createKeyGrabber(currentSessionType());
    return *grabber;
}
