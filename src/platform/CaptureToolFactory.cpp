#include "platform/CaptureToolFactory.h"

#include "platform/NullCaptureTool.h"
#include "platform/PortalCaptureTool.h"
#include "platform/X11CaptureTool.h"

#include <QDBusConnection>

namespace quarlo {

std::unique_ptr<CaptureTool> createCaptureTool(SessionType session) {
    switch (session) {
    case SessionType::X11:
        return std::make_unique<X11CaptureTool>();
    case SessionType::Wayland:
        // Also for an X client in a Wayland session: its X11 grabs would see black.
        return std::make_unique<PortalCaptureTool>(QDBusConnection::sessionBus());
    case SessionType::Other:
        break;
    }
    //% "Quarlo finds no way to capture the screen in this session."
    return std::make_unique<NullCaptureTool>(qtTrId("capture.unavailable"));
}

} // namespace quarlo
