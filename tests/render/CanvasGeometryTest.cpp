#include "render/CanvasGeometry.h"
#include "style/PresetCatalogues.h"

#include <QPolygonF>
#include <cmath>
#include <gtest/gtest.h>

using namespace quarlo;

using namespace CanvasGeometry;

namespace {
SocialMediaPreset preset(int w, int h) {
    SocialMediaPreset p;
    p.platform = QStringLiteral("Test");
    p.name = QStringLiteral("Size");
    p.width = w;
    p.height = h;
    return p;
}

ScreenshotStyleConfig framed(MockupStyle style, double borderSize = 3) {
    ScreenshotStyleConfig c;
    c.mockupStyle = style;
    c.mockupBorderSize = borderSize;
    return c;
}
} // namespace

struct SizeCase {
    const char *name;
    ScreenshotStyleConfig config;
    QSizeF image;
    QSizeF canvas;
};

TEST(CanvasGeometry, CompositionSizeTable) {
    ScreenshotStyleConfig hidden = framed(MockupStyle::border);
    hidden.showMockup = false;
    ScreenshotStyleConfig social;
    social.selectedSocialPreset = preset(1200, 675);
    ScreenshotStyleConfig noPadding;
    noPadding.padding = 0;
    const SizeCase cases[] = {
        {"default", {}, {800, 600}, {960, 760}},
        {"border 3", framed(MockupStyle::border), {800, 600}, {978, 778}},
        {"glass 5", framed(MockupStyle::glassEffect, 5), {800, 600}, {990, 790}},
        {"frame hidden", hidden, {800, 600}, {960, 760}},
        {"default style ignores border size", framed(MockupStyle::defaultStyle, 9), {800, 600}, {960, 760}},
        {"social preset", social, {2000, 1000}, {1200, 675}},
        {"padding 0", noPadding, {800, 600}, {800, 600}},
    };
    for (const SizeCase &c : cases) {
        EXPECT_EQ(compositionSize(c.config, c.image), c.canvas) << c.name;
        // The export is exactly what the canvas shows.
        EXPECT_EQ(exportFrame(c.config, c.image), c.canvas) << c.name;
    }
}

TEST(CanvasGeometry, ExportFrameIgnoresRotationAndScale) {
    for (double rotation : {0.0, 45.0, 90.0, -30.0, 180.0}) {
        for (double scale : {0.0, 0.5, 1.0, 2.0}) {
            ScreenshotStyleConfig c;
            c.rotation = rotation;
            c.scale = scale;
            EXPECT_EQ(exportFrame(c, {800, 600}), QSizeF(960, 760)) << rotation << " " << scale;
        }
    }
}

TEST(CanvasGeometry, FramePlateGeometry) {
    const ScreenshotStyleConfig c = framed(MockupStyle::border);
    EXPECT_EQ(mockupAllowance(c), 18);
    EXPECT_EQ(screenshotLayerSize(c, {800, 600}), QSizeF(818, 618));
    EXPECT_EQ(imageRectInLayer(c, {800, 600}), QRectF(9, 9, 800, 600));
    EXPECT_DOUBLE_EQ(plateCornerRadius(c), 24.5);
    EXPECT_EQ(screenshotLayerSize(ScreenshotStyleConfig(), {800, 600}), QSizeF(800, 600));
}

TEST(CanvasGeometry, ScreenshotScale) {
    ScreenshotStyleConfig c;
    c.imageScale = 50;
    EXPECT_DOUBLE_EQ(screenshotScale(c, {800, 600}), 0.5);

    c.imageScale = 100;
    c.selectedSocialPreset = preset(1200, 675);
    EXPECT_NEAR(socialFitScale(c, {2000, 1000}), 580.0 / 1080.0, 1e-12);
    EXPECT_NEAR(screenshotScale(c, {2000, 1000}), 0.5370, 1e-4);
    c.imageScale = 80;
    EXPECT_NEAR(screenshotScale(c, {2000, 1000}), 0.8 * 580.0 / 1080.0, 1e-12);

    // A preset larger than the padded image never enlarges it; the frame allowance is not fitted.
    ScreenshotStyleConfig big = framed(MockupStyle::border, 50);
    big.selectedSocialPreset = preset(4000, 4000);
    EXPECT_DOUBLE_EQ(screenshotScale(big, {800, 600}), 1.0);
    big.imageScale = 0;
    EXPECT_DOUBLE_EQ(screenshotScale(big, {800, 600}), 0.0);
}

TEST(CanvasGeometry, LayerTransformFlat) {
    ScreenshotStyleConfig c;
    // Untransformed: the layer is centred on the canvas.
    QTransform t = screenshotLayerTransform(c, {800, 600});
    EXPECT_TRUE(t.isAffine());
    EXPECT_EQ(t.map(QPointF(0, 0)), QPointF(80, 80));
    EXPECT_EQ(t.map(QPointF(800, 600)), QPointF(880, 680));

    // Offset and drag add up; the device scale multiplies everything.
    c.screenshotOffset = {10, -5};
    t = screenshotLayerTransform(c, {800, 600}, {2, 3}, 2);
    EXPECT_EQ(t.map(QPointF(0, 0)), QPointF(2 * 92, 2 * 78));

    // Rotation 90 turns clockwise on screen about the centre; scale is about the centre too.
    ScreenshotStyleConfig r;
    r.rotation = 90;
    r.scale = 0.5;
    t = screenshotLayerTransform(r, {800, 600});
    const QPointF topLeft = t.map(QPointF(0, 0));
    EXPECT_NEAR(topLeft.x(), 480 + 150, 1e-9);
    EXPECT_NEAR(topLeft.y(), 380 - 200, 1e-9);
}

TEST(CanvasGeometry, TiltIsProjectiveOnlyWhenSet) {
    EXPECT_TRUE(tiltTransform(0, 0, 800).isIdentity());
    EXPECT_EQ(tiltTransform(0, 20, 800).type(), QTransform::TxProject);
    EXPECT_EQ(tiltTransform(15, 0, 800).type(), QTransform::TxProject);

    ScreenshotStyleConfig c;
    c.rotationY = 30;
    const QTransform t = screenshotLayerTransform(c, {800, 600});
    // The centre stays; the side turned away shrinks, the other grows.
    const QPointF centre = t.map(QPointF(400, 300));
    EXPECT_NEAR(centre.x(), 480, 1e-9);
    EXPECT_NEAR(centre.y(), 380, 1e-9);
    const QPolygonF quad = t.map(QPolygonF(QRectF(0, 0, 800, 600)));
    const double leftHeight = quad[3].y() - quad[0].y();
    const double rightHeight = quad[2].y() - quad[1].y();
    EXPECT_NE(leftHeight, rightHeight);
    EXPECT_GT(std::max(leftHeight, rightHeight), 600);
    EXPECT_LT(std::min(leftHeight, rightHeight), 600);
}

TEST(CanvasGeometry, TiltLooksTheSameAtAnySize) {
    // A huge capture tilts like a small one: the eye distance follows the layer's size, so no
    // corner ever falls behind the eye.
    std::vector<double> ratios;
    for (QSizeF image : {QSizeF(400, 300), QSizeF(8000, 6000)}) {
        ScreenshotStyleConfig c;
        c.padding = 0;
        c.rotationX = 40;
        c.rotationY = -40;
        const QPolygonF quad = screenshotLayerTransform(c, image).map(QPolygonF(QRectF(QPointF(), image)));
        const QRectF bounds = quad.boundingRect();
        EXPECT_LT(bounds.width(), 2 * image.width());
        EXPECT_GT(bounds.width(), 0.5 * image.width());
        ratios.push_back(bounds.width() / image.width());
    }
    EXPECT_NEAR(ratios[0], ratios[1], 1e-9);
}

TEST(CanvasGeometry, HitTestFollowsTheTransformedRectangle) {
    ScreenshotStyleConfig c;
    c.rotation = 45;
    const QSizeF image(800, 600);
    EXPECT_TRUE(screenshotLayerContains(c, image, {}, QPointF(480, 380)));
    // The unrotated corner region is outside the turned layer.
    EXPECT_FALSE(screenshotLayerContains(c, image, {}, QPointF(90, 90)));
    // The drag moves the hit area along.
    EXPECT_TRUE(screenshotLayerContains(c, image, {300, 0}, QPointF(780, 380)));
    EXPECT_FALSE(screenshotLayerContains(ScreenshotStyleConfig(), image, {}, QPointF(50, 50)));
}

TEST(CanvasGeometry, CanvasPixelSize) {
    EXPECT_EQ(canvasPixelSize({960, 760}, 2), QSize(1920, 1520));
    EXPECT_EQ(canvasPixelSize({100.25, 50.5}, 2), QSize(201, 101));
    EXPECT_EQ(canvasPixelSize({0, 760}, 2), std::nullopt);
    EXPECT_EQ(canvasPixelSize({960, 760}, 0), std::nullopt);
    EXPECT_EQ(canvasPixelSize({40000, 10}, 1), std::nullopt);
    EXPECT_EQ(canvasPixelSize({20000, 20000}, 1), std::nullopt);
    EXPECT_EQ(canvasPixelSize({qQNaN(), 10}, 1), std::nullopt);
}

TEST(CanvasGeometry, GradientGeometry) {
    const QSizeF canvas(960, 760);
    const LinearGradientPoints diagonal = linearGradientPoints(canvas, 135);
    EXPECT_NEAR(diagonal.start.x(), 140.6, 0.05);
    EXPECT_NEAR(diagonal.start.y(), 111.3, 0.05);
    EXPECT_NEAR(diagonal.end.x(), 819.4, 0.05);
    EXPECT_NEAR(diagonal.end.y(), 648.7, 0.05);

    struct Direction {
        double angle;
        QPointF start, end;
    };
    const Direction directions[] = {
        {0, {480, 760}, {480, 0}},   // bottom to top
        {90, {0, 380}, {960, 380}},  // left to right
        {180, {480, 0}, {480, 760}}, // top to bottom
    };
    for (const Direction &d : directions) {
        const LinearGradientPoints p = linearGradientPoints(canvas, d.angle);
        EXPECT_NEAR(p.start.x(), d.start.x(), 1e-9) << d.angle;
        EXPECT_NEAR(p.start.y(), d.start.y(), 1e-9) << d.angle;
        EXPECT_NEAR(p.end.x(), d.end.x(), 1e-9) << d.angle;
        EXPECT_NEAR(p.end.y(), d.end.y(), 1e-9) << d.angle;
    }
    EXPECT_DOUBLE_EQ(radialGradientRadius(canvas), 672);
}
