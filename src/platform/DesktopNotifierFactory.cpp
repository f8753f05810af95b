#include "platform/DesktopNotifierFactory.h"

#include "platform/FreedesktopNotifier.h"
#include "platform/NullDesktopNotifier.h"

namespace quarlo {

std::unique_ptr<DesktopNotifier> createDesktopNotifier(SessionType session) {
    if (session == SessionType::Wayland)
        return std::make_unique<FreedesktopNotifier>(QDBusConnection::sessionBus());
    return std::make_unique<NullDesktopNotifier>();
}

} // namespace quarlo
