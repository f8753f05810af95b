#include "platform/CaptureToolFactory.h"

#include "platform/NullCaptureTool.h"
#include "platform/X11CaptureTool.h"

std::unique_ptr<CaptureTool> createCaptureTool(SessionType session) {
    switch (session) {
    case SessionType::X11:
        return std::make_unique<X11CaptureTool>();
    case SessionType::Wayland:
        //% "Quarlo cannot capture the screen in this Wayland session: no desktop screenshot service "
        //% "answered. Install xdg-desktop-portal and the portal backend of your desktop "
        //% "(xdg-desktop-portal-gnome, -kde or -wlr)."
        return std::make_unique<NullCaptureTool>(qtTrId("capture.unavailable.wayland"));
    case SessionType::Other:
        break;
    }
    //% "Quarlo finds no way to capture the screen in this session."
    return std::make_unique<NullCaptureTool>(qtTrId("capture.unavailable"));
}
