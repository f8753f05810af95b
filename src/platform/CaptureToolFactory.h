#pragma once
// The capture backend of a session, chosen once at start: on X11 the X11 picker; in a Wayland
// session (whatever Qt's platform) the desktop's screenshot service; elsewhere the null backend,
// whose every start fails with a sentence that says what is missing.
#include "platform/CaptureTool.h"
#include "platform/SessionType.h"

#include <memory>

namespace quarlo {

std::unique_ptr<CaptureTool> createCaptureTool(SessionType session);

} // namespace quarlo
