#include "editor/ZoomRules.h"

#include <gtest/gtest.h>
#include <limits>

using namespace quarlo;

TEST(ZoomRules, ZoomInAndOutStepBy1Point2WithinBounds) {
    struct Row {
        double zoom, in, out;
    } rows[] = {
        {100, 120, 100 / 1.2}, {260, 300, 260 / 1.2}, // 312 is capped
        {11, 13.2, 10},                               // 9.17 is raised to the floor
        {300, 300, 250},       {10, 12, 10},
    };
    for (const Row &r : rows) {
        EXPECT_DOUBLE_EQ(ZoomRules::zoomedIn(r.zoom), r.in) << r.zoom;
        EXPECT_DOUBLE_EQ(ZoomRules::zoomedOut(r.zoom), r.out) << r.zoom;
    }
}

TEST(ZoomRules, MagnifyAppliesTheCumulativeFactorEachReport) {
    // Reports 1.1 then 1.2 compound: 100 -> 110 -> 132.
    double zoom = ZoomRules::magnified(100, 1.1);
    EXPECT_DOUBLE_EQ(zoom, 110);
    zoom = ZoomRules::magnified(zoom, 1.2);
    EXPECT_DOUBLE_EQ(zoom, 132);

    EXPECT_DOUBLE_EQ(ZoomRules::magnified(250, 2), 300);
    EXPECT_DOUBLE_EQ(ZoomRules::magnified(20, 0.1), 10);
    EXPECT_DOUBLE_EQ(ZoomRules::magnified(80, std::numeric_limits<double>::quiet_NaN()), 80);
}

TEST(ZoomRules, FitShowsTheWholeCanvasAndNeverEnlarges) {
    struct Row {
        SizeD canvas;
        QSizeF image;
        double padding;
        double zoom;
    } rows[] = {
        {{1384, 660}, {2000, 1000}, 0, 50},                      // available 1000 x 600: ratios 0.5 and 0.6
        {{1600, 972}, {400, 300}, 80, 100},                      // smaller than the area: 100, never more
        {{0, 0}, {800, 600}, 80, 100 * 200.0 / 960},             // unmeasured: 200 x 200 available
        {{500, 200}, {100, 100}, 0, 100},                        // both floors at 200
        {{1600, 1000}, {20000, 15000}, 0, 100 * 1216.0 / 20000}, // may drop below 10
        {{1600, 1000}, {0, 0}, 0, 100},                          // nothing to fit
        {{1600, 972}, {1080, 1080}, 0, 100 * 912.0 / 1080},      // a social size, e.g. Instagram Post
    };
    for (const Row &r : rows) {
        const QSizeF canvas(r.image.width() + 2 * r.padding, r.image.height() + 2 * r.padding);
        EXPECT_NEAR(ZoomRules::fitZoom(r.canvas, canvas), r.zoom, 1e-9)
            << r.canvas.width << "x" << r.canvas.height;
    }
}
