#include "platform/SessionType.h"

#include <gtest/gtest.h>

using namespace quarlo;

TEST(SessionTypeTest, Cases) {
    struct Case {
        SessionEnvironment environment;
        SessionType expected;
    };
    const Case cases[] = {
        {{"xcb", "x11", ""}, SessionType::X11},
        {{"xcb", "", ""}, SessionType::X11},
        {{"xcb", "tty", ""}, SessionType::X11},
        {{"xcb", "wayland", ""}, SessionType::Wayland},   // XWayland
        {{"xcb", "", "wayland-0"}, SessionType::Wayland}, // XWayland, session type unset
        {{"wayland", "wayland", "wayland-0"}, SessionType::Wayland},
        {{"wayland-egl", "", "wayland-1"}, SessionType::Wayland},
        {{"offscreen", "x11", ""}, SessionType::Other},
        {{"minimal", "", ""}, SessionType::Other},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.environment.qtPlatform + u'/' + c.environment.xdgSessionType));
        EXPECT_EQ(sessionTypeFrom(c.environment), c.expected);
    }
}
