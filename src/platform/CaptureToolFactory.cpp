#include "platform/CaptureToolFactory.h"

#include "core/Localization.h"
#include "platform/NullCaptureTool.h"
#include "platform/X11CaptureTool.h"

std::unique_ptr<CaptureTool> createCaptureTool(SessionType session) {
    switch (session) {
    case SessionType::X11:
        return std::make_unique<X11CaptureTool>();
    case SessionType::Wayland:
        return std::make_unique<NullCaptureTool>(localized("capture.unavailable.wayland"));
    case SessionType::Other:
        break;
    }
    return std::make_unique<NullCaptureTool>(localized("capture.unavailable"));
}
