#include "platform/KeyGrabber.h"

#include <gtest/gtest.h>

using namespace quarlo;

TEST(KeyGrabberTest, WaylandGetsNoGrabsAndOneHintAtTheCommands) {
    testing::internal::CaptureStderr();
    const std::unique_ptr<KeyGrabber> grabber = createKeyGrabber(SessionType::Wayland);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(grabber->isAvailable());
    EXPECT_EQ(grabber->grab(5, 0, {}).failure, KeyGrabber::Failure::Unavailable);
    EXPECT_NE(err.find("quarlo --capture-area"), std::string::npos) << err;
    EXPECT_NE(err.find("quarlo --capture-window"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

TEST(KeyGrabberTest, WithoutAnX11ConnectionGrabsAreQuietlyUnavailable) {
    // The test program runs offscreen: even an X11 session type finds no X connection here.
    for (SessionType session : {SessionType::Other, SessionType::X11}) {
        testing::internal::CaptureStderr();
        const std::unique_ptr<KeyGrabber> grabber = createKeyGrabber(session);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_FALSE(grabber->isAvailable());
    }
}
