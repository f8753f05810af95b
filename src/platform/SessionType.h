#pragma once
// Which kind of desktop session the program runs in, decided from what Qt connected to and the
// session's environment. An X client inside a Wayland session (XWayland) counts as Wayland:
// there, X11 grabs only see keys aimed at other X clients.
#include <QString>

namespace quarlo {

enum class SessionType { X11, Wayland, Other };

struct SessionEnvironment {
    QString qtPlatform;     // QGuiApplication::platformName()
    QString xdgSessionType; // $XDG_SESSION_TYPE
    QString waylandDisplay; // $WAYLAND_DISPLAY

    bool operator==(const SessionEnvironment &) const = default;
};

SessionType sessionTypeFrom(const SessionEnvironment &environment);
SessionEnvironment currentSessionEnvironment();
SessionType currentSessionType();

} // namespace quarlo
