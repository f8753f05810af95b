// The drawn gradients at a glance: which colour lands where for each geometry.
#include "render/GradientPainter.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

using namespace quarlo;

namespace {
const RgbaColor red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};

QImage drawn(const SimpleGradientConfig &config, QSize size = QSize(200, 160)) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawGradient(painter, QRectF(QPointF(0, 0), QSizeF(size)), config);
    return image;
}

SimpleGradientConfig recipe(GradientStyle style, bool threeColors) {
    SimpleGradientConfig c;
    c.style = style;
    c.color1 = red;
    c.color2 = green;
    c.color3 = blue;
    c.useThreeColors = threeColors;
    return c;
}

// The pixel at `degrees` clockwise from pointing right, `radius` from the centre.
QColor at(const QImage &image, double degrees, double radius) {
    const double t = degrees * M_PI / 180;
    return image.pixelColor(int(image.width() / 2 + radius * std::cos(t)),
                            int(image.height() / 2 + radius * std::sin(t)));
}
} // namespace

TEST(GradientPainter, TwoColoursLeaveTheMiddleColourOut) {
    SimpleGradientConfig c = recipe(GradientStyle::linear, false);
    c.angle = 90; // left to right
    const QImage two = drawn(c);
    const QColor middle = two.pixelColor(100, 80);
    EXPECT_LT(middle.green(), 10);
    EXPECT_NEAR(middle.red(), middle.blue(), 6);
    c.useThreeColors = true;
    EXPECT_GT(drawn(c).pixelColor(100, 80).green(), 240);
}

TEST(GradientPainter, RadialReachesItsLastColourAtSevenTenthsOfTheLongerSide) {
    // 200 x 160: the last colour lies 140 px from the centre, beyond the corners (128 px away).
    const QImage image = drawn(recipe(GradientStyle::radial, false));
    EXPECT_GT(image.pixelColor(100, 80).red(), 245);
    const QColor corner = image.pixelColor(0, 0);
    EXPECT_GT(corner.red(), 10); // still on the way to blue
    EXPECT_GT(corner.blue(), 200);
}

TEST(GradientPainter, AngularRunsClockwiseFromPointingRightAndClosesOnTheFirstColour) {
    // Three colours plus the first again: red at 0 degrees, green at 120, blue at 240, red at 360.
    const QImage image = drawn(recipe(GradientStyle::angular, true), QSize(200, 200));
    EXPECT_GT(at(image, 2, 60).red(), 230);
    EXPECT_GT(at(image, 120, 60).green(), 230); // below-left on screen: clockwise
    EXPECT_GT(at(image, 240, 60).blue(), 230);
    EXPECT_GT(at(image, 358, 60).red(), 230); // no jump at the seam

    // Two colours: first, last, first around the circle.
    const QImage two = drawn(recipe(GradientStyle::angular, false), QSize(200, 200));
    EXPECT_GT(at(two, 180, 60).blue(), 240);
    EXPECT_GT(at(two, 3, 60).red(), 230);
    EXPECT_GT(at(two, 357, 60).red(), 230);
}
