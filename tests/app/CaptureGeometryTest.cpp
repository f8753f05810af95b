#include "platform/CaptureGeometry.h"

#include <gtest/gtest.h>

using namespace quarlo;

using namespace CaptureGeometry;

TEST(CaptureGeometry, ADragSpansItsTwoCornersInEitherDirection) {
    struct Row {
        QPoint a, b;
        QRect expected;
    };
    const std::vector<Row> rows = {
        {{200, 150}, {600, 450}, {200, 150, 400, 300}},
        {{600, 450}, {200, 150}, {200, 150, 400, 300}},
        {{600, 150}, {200, 450}, {200, 150, 400, 300}},
        {{10, 10}, {10, 10}, {10, 10, 0, 0}},
    };
    for (const Row &row : rows)
        EXPECT_EQ(rectFromDrag(row.a, row.b), row.expected) << row.a.x() << "," << row.a.y();
}

// On the overlay the pointer never goes past the last pixel: a corner there takes it in.
TEST(CaptureGeometry, ADragToTheLastColumnOrRowIncludesIt) {
    struct Row {
        QPoint a, b;
        QRect expected;
    };
    const QSize screen(1920, 1080);
    const std::vector<Row> rows = {
        {{0, 0}, {1919, 1079}, {0, 0, 1920, 1080}},
        {{1919, 1079}, {0, 0}, {0, 0, 1920, 1080}},
        {{200, 150}, {600, 450}, {200, 150, 400, 300}},
        {{1800, 1000}, {1919, 1050}, {1800, 1000, 120, 50}},
        {{1800, 1079}, {1900, 900}, {1800, 900, 100, 180}},
        // Reported outside (a grab that outlived a screen change): kept on the screen.
        {{-5, 10}, {2500, 20}, {0, 10, 1920, 10}},
    };
    for (const Row &row : rows)
        EXPECT_EQ(rectFromDrag(row.a, row.b, screen), row.expected) << row.a.x() << "," << row.a.y();
}

TEST(CaptureGeometry, AWindowIsTakenFromEveryScreenItTouches) {
    const std::vector<QRect> screens = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    struct Row {
        const char *what;
        QRect window;
        std::vector<ScreenPart> parts;
        QSize picture;
    };
    const std::vector<Row> rows = {
        {"on the first", {100, 100, 400, 300}, {{0, {100, 100, 400, 300}, {0, 0}}}, {400, 300}},
        {"on the second", {2000, 50, 100, 80}, {{1, {80, 50, 100, 80}, {0, 0}}}, {100, 80}},
        {"across the seam",
         {1720, 200, 602, 325},
         {{0, {1720, 200, 200, 325}, {0, 0}}, {1, {0, 200, 402, 325}, {200, 0}}},
         {602, 325}},
        // Below the shorter second screen's bottom: only what a screen shows.
        {"across, lower than the second screen",
         {1800, 1000, 200, 60},
         {{0, {1800, 1000, 120, 60}, {0, 0}}, {1, {0, 1000, 80, 24}, {120, 0}}},
         {200, 60}},
        {"partly off every screen", {-50, 10, 100, 100}, {{0, {0, 10, 50, 100}, {0, 0}}}, {50, 100}},
        {"off every screen", {4000, 0, 10, 10}, {}, {0, 0}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        QSize picture;
        EXPECT_EQ(partsOnScreens(row.window, screens, &picture), row.parts);
        EXPECT_EQ(picture, row.picture);
    }
}

// The size label of a lit window stays whole on the overlay, also for a window reaching onto
// the next screen or past the bottom.
TEST(CaptureGeometry, TheSizeLabelFitsOnTheOverlay) {
    const QSize overlay(1920, 1080);
    const QSize label(80, 20);
    struct Row {
        const char *what;
        QRect around;
        QRect expected;
    };
    const std::vector<Row> rows = {
        {"below the corner", {100, 100, 400, 300}, {420, 405, 80, 20}},
        {"no room below: inside the corner", {100, 900, 400, 180}, {420, 1054, 80, 20}},
        {"reaching onto the next screen", {1720, 200, 602, 325}, {1840, 530, 80, 20}},
        {"reaching onto a screen on the left", {-400, 200, 430, 100}, {0, 305, 80, 20}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        const QRect box = labelRect(row.around, label, overlay);
        EXPECT_EQ(box, row.expected);
        EXPECT_TRUE(QRect(QPoint(), overlay).contains(box));
    }
}

TEST(CaptureGeometry, PointsBecomeGrabPixelsAtTheScreensRatio) {
    struct Row {
        QRect points;
        qreal ratio;
        QSize grab;
        QRect expected;
    };
    const std::vector<Row> rows = {
        {{200, 150, 400, 300}, 1.0, {1920, 1080}, {200, 150, 400, 300}},
        // A capture of n pixels on a screen of ratio r is n / r points.
        {{100, 50, 400, 300}, 2.0, {3840, 2160}, {200, 100, 800, 600}},
        // Fractional ratios round the edges, so neighbouring selections tile.
        {{1, 1, 3, 3}, 1.5, {300, 300}, {2, 2, 4, 4}},
        {{4, 1, 3, 3}, 1.5, {300, 300}, {6, 2, 5, 4}},
        // Clipped to the grab.
        {{1800, 1000, 400, 300}, 1.0, {1920, 1080}, {1800, 1000, 120, 80}},
    };
    for (const Row &row : rows)
        EXPECT_EQ(toGrabPixels(row.points, row.ratio, row.grab), row.expected) << row.ratio;
}

TEST(CaptureGeometry, DesktopPixelsBecomeScreenLocalPoints) {
    // A window frame as X11 reports it, on the second of two screens side by side.
    EXPECT_EQ(desktopPixelsToLocalPoints({2020, 100, 300, 200}, {1920, 0, 1920, 1080}, 1.0),
              QRect(100, 100, 300, 200));
    // At ratio 2 the frame covers half as many points; partial points round outwards.
    EXPECT_EQ(desktopPixelsToLocalPoints({201, 100, 301, 200}, {0, 0, 1920, 1080}, 2.0),
              QRect(100, 50, 151, 100));
}

TEST(CaptureGeometry, TheTopmostWindowUnderThePointerWins) {
    const std::vector<QRect> topDown = {{100, 100, 200, 200}, {0, 0, 1000, 1000}};
    EXPECT_EQ(windowAt(topDown, {150, 150}), QRect(100, 100, 200, 200));
    EXPECT_EQ(windowAt(topDown, {50, 50}), QRect(0, 0, 1000, 1000));
    EXPECT_EQ(windowAt(topDown, {1500, 50}), std::nullopt);
}

TEST(CaptureGeometry, OnlyOverlappingWindowsAboveCoverAWindow) {
    // Topmost first: a small window over the big one's corner, one beside it, the big one, and
    // one below it.
    const std::vector<QRect> topDown = {
        {900, 900, 200, 200}, {1200, 0, 300, 300}, {0, 0, 1000, 1000}, {100, 100, 50, 50}};
    EXPECT_EQ(windowsCovering(topDown, 2), std::vector<std::size_t>{0});
    EXPECT_EQ(windowsCovering(topDown, 3), (std::vector<std::size_t>{2}));
    EXPECT_EQ(windowsCovering(topDown, 0), std::vector<std::size_t>{});
    // Touching edges do not overlap.
    EXPECT_EQ(windowsCovering({{0, 0, 100, 100}, {100, 0, 100, 100}}, 1), std::vector<std::size_t>{});
    EXPECT_EQ(windowsCovering(topDown, 7), std::vector<std::size_t>{});
    EXPECT_EQ(windowIndexAt(topDown, {950, 950}), 0u);
    EXPECT_EQ(windowIndexAt(topDown, {120, 120}), 2u);
}

TEST(CaptureGeometry, SizeLabel) {
    EXPECT_EQ(sizeLabel({400, 300}), QStringLiteral("400 \u00d7 300"));
}
