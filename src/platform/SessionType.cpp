#include "platform/SessionType.h"

#include <QGuiApplication>

namespace quarlo {

SessionType sessionTypeFrom(const SessionEnvironment &environment) {
    if (environment.qtPlatform.startsWith(QLatin1String("wayland")))
        return SessionType::Wayland;
    if (environment.qtPlatform != QLatin1String("xcb"))
        return SessionType::Other;
    if (environment.xdgSessionType.compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0 ||
        !environment.waylandDisplay.isEmpty())
        return SessionType::Wayland;
    return SessionType::X11;
}

SessionEnvironment currentSessionEnvironment() {
    return {QGuiApplication::platformName(), qEnvironmentVariable("XDG_SESSION_TYPE"),
            qEnvironmentVariable("WAYLAND_DISPLAY")};
}

SessionType currentSessionType() {
    return sessionTypeFrom(currentSessionEnvironment());
}

} // namespace quarlo
