#pragma once
// The notifier of a session, chosen once at start: in a Wayland session (where a window of ours
// cannot be placed) the desktop's notification server; elsewhere none, and toasts stay windows.
#include "platform/DesktopNotifier.h"
#include "platform/SessionType.h"

#include <memory>

namespace quarlo {

std::unique_ptr<DesktopNotifier> createDesktopNotifier(SessionType session);

} // namespace quarlo
