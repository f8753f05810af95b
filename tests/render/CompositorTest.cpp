#include "render/CanvasCompositor.h"
#include "render/Checkerboard.h"
#include "render/ScreenshotRenderer.h"

#include <QPainter>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace quarlo;

namespace {
const QColor shotColor(0, 0, 255);

// A 60 x 40 capture (one colour) on a 140 x 120 canvas: padding 40, so (20, 60) is background,
// clear of the rounded corners, and (70, 60) is the capture's centre.
CanvasInput baseInput() {
    CanvasInput input;
    input.screenshot = QImage(60, 40, QImage::Format_RGB32);
    input.screenshot.fill(shotColor);
    input.config.padding = 40;
    input.config.borderRadius = 4;
    input.config.backgroundType = BackgroundType::color;
    input.config.customColor = {1, 0.5, 0, 1};
    input.config.selectedGradientPreset.reset();
    return input;
}

const QPoint bgLeft(20, 60);
const QPoint bgRight(120, 60);
const QPoint centre(70, 60);

QImage compose(const CanvasInput &input) {
    CanvasCompositor compositor;
    return compositor.compose(input);
}

void expectColor(const QImage &image, QPoint at, QColor expected, int tolerance, const char *what) {
    const QColor got = image.pixelColor(at);
    EXPECT_NEAR(got.red(), expected.red(), tolerance) << what;
    EXPECT_NEAR(got.green(), expected.green(), tolerance) << what;
    EXPECT_NEAR(got.blue(), expected.blue(), tolerance) << what;
    EXPECT_NEAR(got.alpha(), expected.alpha(), tolerance) << what;
}

MagicPreset magic(std::vector<RgbaColor> colors) {
    return MagicPreset{QUuid::createUuid(), std::move(colors)};
}

QImage halves(QColor left, QColor right) {
    QImage picture(100, 50, QImage::Format_RGB32);
    QPainter p(&picture);
    p.fillRect(0, 0, 50, 50, left);
    p.fillRect(50, 0, 50, 50, right);
    return picture;
}
} // namespace

TEST(Compositor, CanvasSizeAndCapture) {
    CanvasInput input = baseInput();
    const QImage canvas = compose(input);
    ASSERT_EQ(canvas.size(), QSize(140, 120));
    EXPECT_EQ(canvas.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(canvas.devicePixelRatio(), 1);
    expectColor(canvas, centre, shotColor, 0, "capture");
    expectColor(canvas, bgLeft, QColor(255, 128, 0), 1, "custom colour");

    // Device scale multiplies the pixels; a capture with device pixel ratio 2 has half the points.
    input.deviceScale = 1.5;
    EXPECT_EQ(compose(input).size(), QSize(210, 180));
    input.deviceScale = 1;
    input.screenshot = QImage(120, 80, QImage::Format_RGB32);
    input.screenshot.fill(Qt::red);
    input.screenshot.setDevicePixelRatio(2);
    EXPECT_EQ(compose(input).size(), QSize(140, 120));
}

TEST(Compositor, ColourSources) {
    CanvasInput input = baseInput();
    input.config.selectedMagicPreset = magic({{0, 1, 0, 1}});
    expectColor(compose(input), bgLeft, QColor(0, 255, 0), 1, "one-colour preset");

    // Several colours run from the top-left to the bottom-right corner.
    input.config.selectedMagicPreset = magic({{1, 0, 0, 1}, {0, 0, 1, 1}});
    const QImage diagonal = compose(input);
    EXPECT_GT(diagonal.pixelColor(bgLeft).red(), diagonal.pixelColor(bgRight).red());
    EXPECT_LT(diagonal.pixelColor(bgLeft).blue(), diagonal.pixelColor(bgRight).blue());
}

TEST(Compositor, GradientBackground) {
    CanvasInput input = baseInput();
    input.config.backgroundType = BackgroundType::gradient;
    input.config.gradientConfig.style = GradientStyle::linear;
    input.config.gradientConfig.angle = 90;
    input.config.gradientConfig.useThreeColors = false;
    input.config.gradientConfig.color1 = {1, 0, 0, 1};
    input.config.gradientConfig.color2 = {0, 1, 0, 1}; // not drawn with two colours
    input.config.gradientConfig.color3 = {0, 0, 1, 1};
    const QImage canvas = compose(input);
    const QColor left = canvas.pixelColor(2, 60), right = canvas.pixelColor(137, 60);
    EXPECT_GT(left.red(), 240);
    EXPECT_GT(right.blue(), 240);
    EXPECT_LT(canvas.pixelColor(bgLeft).green(), 5);
}

TEST(Compositor, ImageBackgroundFillsAndFallsBack) {
    CanvasInput input = baseInput();
    input.config.backgroundType = BackgroundType::image;
    input.config.backgroundImageURL = QUrl::fromLocalFile(QStringLiteral("/tmp/picture.png"));
    input.backgroundImage = halves(Qt::green, Qt::yellow);
    // 100 x 50 covers 140 x 120 at 2.4x, centred: the seam lands on the canvas's centre line.
    const QImage canvas = compose(input);
    expectColor(canvas, bgLeft, QColor(Qt::green), 1, "left half");
    expectColor(canvas, bgRight, QColor(Qt::yellow), 1, "right half");

    // Without a URL the picture is ignored and the colour background shows.
    input.config.backgroundImageURL.reset();
    expectColor(compose(input), bgLeft, QColor(255, 128, 0), 1, "fallback without URL");
    // With a URL but no picture (yet) as well.
    input.config.backgroundImageURL = QUrl::fromLocalFile(QStringLiteral("/tmp/picture.png"));
    input.backgroundImage.reset();
    expectColor(compose(input), bgLeft, QColor(255, 128, 0), 1, "fallback while loading");
}

TEST(Compositor, GreyPictureDrawsAsItsColourCopy) {
    // A grey picture is reduced on its one channel; the canvas must not tell it from its RGB32
    // copy, whether the picture is drawn smaller (a big picture) or larger (a small one).
    for (const QSize size : {QSize(700, 500), QSize(70, 50)}) {
        QImage grey(size, QImage::Format_Grayscale8);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                grey.scanLine(y)[x] = uchar((x * 7 + y * 13) % 256);
        CanvasInput input = baseInput();
        input.config.backgroundType = BackgroundType::image;
        input.config.backgroundImageURL = QUrl::fromLocalFile(QStringLiteral("/tmp/grey.png"));
        input.backgroundImage = grey;
        const QImage fromGrey = compose(input);
        input.backgroundImage = grey.convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(fromGrey, compose(input)) << size.width() << " x " << size.height();
    }
}

TEST(Compositor, AdjustmentsPerBackgroundKind) {
    struct Case {
        const char *name;
        BackgroundType type;
        bool picture;
        double saturation, brightness;
        QColor expected;
    };
    // Pure red: luma 0.2126. Saturation 50 once: r = 0.606, g = b = 0.106.
    const Case cases[] = {
        {"colour, saturation 0", BackgroundType::color, false, 0, 100, QColor(54, 54, 54)},
        {"colour, saturation 50", BackgroundType::color, false, 50, 100, QColor(155, 27, 27)},
        {"image fallback, saturation 50 twice", BackgroundType::image, false, 50, 100, QColor(104, 41, 41)},
        {"image, saturation 50 once", BackgroundType::image, true, 50, 100, QColor(155, 27, 27)},
        {"gradient, saturation 0", BackgroundType::gradient, false, 0, 100, QColor(54, 54, 54)},
        {"colour, brightness 150", BackgroundType::color, false, 100, 150, QColor(255, 128, 128)},
    };
    for (const Case &c : cases) {
        for (bool rendering : {false, true}) {
            CanvasInput input = baseInput();
            input.isRendering = rendering;
            input.config.backgroundType = c.type;
            input.config.customColor = {1, 0, 0, 1};
            input.config.gradientConfig.useThreeColors = false;
            input.config.gradientConfig.color1 = {1, 0, 0, 1};
            input.config.gradientConfig.color3 = {1, 0, 0, 1};
            input.config.gradientConfig.saturation = c.saturation;
            input.config.gradientConfig.brightness = c.brightness;
            input.config.backgroundImageURL = QUrl::fromLocalFile(QStringLiteral("/tmp/x.png"));
            if (c.picture)
                input.backgroundImage = halves(Qt::red, Qt::red);
            // The editor and the export give the same picture.
            expectColor(compose(input), bgLeft, c.expected, 2, c.name);
        }
    }
}

TEST(Compositor, TransparentBackground) {
    CanvasInput input = baseInput();
    input.config.backgroundType = BackgroundType::transparent;
    input.config.gradientConfig.blurAmount = 10; // never applies to the transparent kind
    input.config.gradientConfig.noiseAmount = 50;
    const QImage onScreen = compose(input);
    const QRgb shown = onScreen.pixel(bgLeft);
    EXPECT_TRUE(shown == checkerboardLight || shown == checkerboardDark);
    EXPECT_NE(onScreen.pixel(12, 60), onScreen.pixel(24, 60)); // neighbouring squares differ

    input.isRendering = true;
    const QImage exported = compose(input);
    EXPECT_EQ(exported.pixel(bgLeft), 0u);
    EXPECT_EQ(exported.pixel(5, 5), 0u);
    expectColor(exported, centre, shotColor, 0, "capture on transparent");
}

TEST(Compositor, GrainAndBlurOfTheBackground) {
    CanvasInput input = baseInput();
    input.config.gradientConfig.noiseAmount = 60;
    const QImage onScreen = compose(input);
    int differing = 0;
    for (int x = 5; x < 35; ++x)
        differing += onScreen.pixel(x, 60) != onScreen.pixel(5, 60);
    EXPECT_GT(differing, 10);
    expectColor(onScreen, centre, shotColor, 0, "grain stays behind the capture");

    // The export carries the same grain, seeded by the position of each of its own pixels: it is
    // exactly the editor's picture at the export's scale.
    input.deviceScale = 2;
    const QImage onScreenAt2 = compose(input);
    input.isRendering = true;
    const QImage exported = compose(input);
    EXPECT_EQ(exported, onScreenAt2);
    differing = 0;
    for (int x = 10; x < 70; ++x)
        differing += exported.pixel(x, 120) != exported.pixel(10, 120);
    EXPECT_GT(differing, 20) << "grain in the export";
    EXPECT_EQ(CanvasCompositor::composeOnce(input), exported);
}

TEST(Compositor, BlurredBackgroundStaysOpaqueToTheCanvasEdge) {
    // Canvas sides of odd pixel counts, so the reduced blurs end in partial blocks; a picture
    // coarse enough to be drawn at the reduced size in the export.
    CanvasInput input = baseInput();
    input.config.padding = 40.5;
    input.isRendering = true;
    for (const bool picture : {false, true}) {
        if (picture) {
            input.config.backgroundType = BackgroundType::image;
            input.config.backgroundImageURL = QUrl::fromLocalFile(QStringLiteral("/tmp/coarse.png"));
            input.backgroundImage = halves(QColor(200, 40, 30), QColor(30, 90, 220)).scaled(30, 15);
        }
        for (double blur : {1.5, 6.0, 20.0, 40.0}) {
            input.config.gradientConfig.blurAmount = blur;
            for (const QImage &canvas : {compose(input), CanvasCompositor::composeOnce(input)}) {
                ASSERT_EQ(canvas.size(), QSize(141, 121));
                for (QPoint edge : {QPoint(70, 0), QPoint(70, 120), QPoint(0, 60), QPoint(140, 60)})
                    EXPECT_EQ(canvas.pixelColor(edge).alpha(), 255)
                        << picture << " blur " << blur << " at " << edge.x() << "," << edge.y();
            }
        }
    }
    // A flat colour stays that colour up to the edge.
    input = baseInput();
    input.config.gradientConfig.blurAmount = 20;
    expectColor(compose(input), QPoint(0, 60), QColor(255, 128, 0), 1, "flat colour at the edge");
}

TEST(Compositor, CaptureEdgesKeepTheirOwnColour) {
    // Red on top, blue below: smoothing at the capture's edges must not reach the opposite edge.
    QImage shot(200, 100, QImage::Format_RGB32);
    {
        QPainter p(&shot);
        p.fillRect(0, 0, 200, 50, Qt::red);
        p.fillRect(0, 50, 200, 50, Qt::blue);
    }
    ScreenshotStyleConfig style;
    style.backgroundType = BackgroundType::color;
    style.customColor = {0, 1, 0, 1};
    style.borderRadius = 0;
    struct Case {
        double imageScale;
        double padding;
    };
    for (const Case c : {Case{100, 0}, Case{200, 60}, Case{137, 40}}) {
        style.imageScale = c.imageScale;
        style.padding = c.padding;
        const auto image = ScreenshotRenderer(shot, style, std::nullopt).render();
        ASSERT_TRUE(image.has_value());
        // The capture's first and last export rows, two pixels per point.
        const double drawn = 100 * c.imageScale / 100 * 2;
        const int top = int(std::ceil((image->height() - drawn) / 2));
        const int bottom = int(std::floor((image->height() + drawn) / 2)) - 1;
        const int x = image->width() / 2;
        expectColor(*image, QPoint(x, top), QColor(Qt::red), 1, "top row");
        expectColor(*image, QPoint(x, bottom), QColor(Qt::blue), 1, "bottom row");
    }

    // A glass plate reaching the canvas edge shows the blurred background there, not the
    // opposite edge: the white tint and edge light add equally to green and blue over a red top.
    CanvasInput input;
    input.screenshot = shot;
    input.config.padding = 0;
    input.config.mockupStyle = MockupStyle::glassEffect;
    input.config.backgroundType = BackgroundType::image;
    input.config.backgroundImageURL = QUrl::fromLocalFile(QStringLiteral("/tmp/halves.png"));
    input.backgroundImage = halves(Qt::red, Qt::blue).transformed(QTransform().rotate(90));
    input.isRendering = true;
    input.deviceScale = 2;
    const QImage glass = compose(input);
    ASSERT_EQ(glass.size(), QSize(436, 236));
    for (int y = 0; y < 3; ++y) {
        const QColor seen = glass.pixelColor(218, y);
        EXPECT_NEAR(seen.blue(), seen.green(), 3) << "row " << y;
        EXPECT_GT(seen.red(), 200) << "row " << y;
    }
}

TEST(Compositor, ReductionsAreFiltered) {
    // One-pixel stripes shrunk by 0.8 average out to grey; bilinear sampling alone would beat
    // between black and white.
    QImage stripes(200, 100, QImage::Format_RGB32);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            stripes.setPixel(x, y, x % 2 ? 0xffffffffu : 0xff000000u);
    const auto expectGrey = [](const QImage &image, int y, int from, int to, const char *what) {
        int lowest = 255, highest = 0;
        for (int x = from; x < to; ++x) {
            lowest = std::min(lowest, qGreen(image.pixel(x, y)));
            highest = std::max(highest, qGreen(image.pixel(x, y)));
        }
        EXPECT_GE(lowest, 70) << what;
        EXPECT_LE(highest, 185) << what;
    };
    CanvasInput input = baseInput();
    input.screenshot = stripes;
    input.config.padding = 0;
    input.config.borderRadius = 0;
    input.config.imageScale = 80;
    expectGrey(compose(input), 50, 30, 170, "capture at 0.8");
    input.deviceScale = 0.9;
    input.config.imageScale = 100;
    expectGrey(compose(input), 45, 20, 160, "capture at 0.9");

    // The same for a background picture filling the canvas at 0.875.
    input = baseInput();
    input.config.backgroundType = BackgroundType::image;
    input.config.backgroundImageURL = QUrl::fromLocalFile(QStringLiteral("/tmp/stripes.png"));
    input.backgroundImage = stripes.scaled(160, 137);
    for (int y = 0; y < 137; ++y)
        for (int x = 0; x < 160; ++x)
            input.backgroundImage->setPixel(x, y, x % 2 ? 0xffffffffu : 0xff000000u);
    expectGrey(compose(input), 60, 2, 35, "background picture at 0.875");
}

TEST(Compositor, CornerClip) {
    CanvasInput input = baseInput();
    const QImage clipped = compose(input);
    EXPECT_EQ(clipped.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(clipped.pixelColor(139, 119).alpha(), 0);
    EXPECT_EQ(clipped.pixelColor(4, 4).alpha(), 0);
    EXPECT_EQ(clipped.pixelColor(70, 0).alpha(), 255);
    EXPECT_EQ(clipped.pixelColor(0, 60).alpha(), 255);
    const int edge = clipped.pixelColor(3, 12).alpha();
    EXPECT_GT(edge, 0); // antialiased along the curve
    EXPECT_LT(edge, 255);
    // A moved capture is cut off by the same clip.
    input.config.screenshotOffset = {-70, -60};
    EXPECT_EQ(compose(input).pixelColor(1, 1).alpha(), 0);

    input.canvasCornerRadius = 0;
    EXPECT_EQ(compose(input).pixelColor(0, 0).alpha(), 255);
}

TEST(Compositor, Frames) {
    // A border frame of unit 3: the layer is 78 x 58 at (40, 40), the capture inset by 9.
    CanvasInput input = baseInput();
    input.config.mockupStyle = MockupStyle::border;
    input.config.borderColor = {0.2, 0.8, 0.2, 1};
    const QPoint onPlate(44, 69);
    const QImage border = compose(input);
    ASSERT_EQ(border.size(), QSize(158, 138));
    expectColor(border, onPlate, QColor(51, 204, 51), 1, "border plate");
    expectColor(border, QPoint(79, 69), shotColor, 0, "capture on the plate");
    expectColor(border, QPoint(20, 69), QColor(255, 128, 0), 1, "background around the plate");

    // Glass: the background shows through, slightly lightened, no fill of its own.
    input.config.mockupStyle = MockupStyle::glassEffect;
    const QImage glass = compose(input);
    const QColor seen = glass.pixelColor(onPlate);
    EXPECT_NEAR(seen.red(), 255, 6);
    EXPECT_NEAR(seen.green(), 128, 20);
    EXPECT_NEAR(seen.blue(), 0, 25);
    input.config.backgroundType = BackgroundType::transparent;
    input.isRendering = true;
    const int plateAlpha = compose(input).pixelColor(onPlate).alpha();
    EXPECT_GT(plateAlpha, 0);
    EXPECT_LT(plateAlpha, 80);

    // Hidden frame: no plate, no allowance.
    input = baseInput();
    input.config.mockupStyle = MockupStyle::border;
    input.config.showMockup = false;
    EXPECT_EQ(compose(input).size(), QSize(140, 120));
}

TEST(Compositor, FlatAndTiltedLayer) {
    CanvasInput input = baseInput();
    input.config.rotation = 90;
    const QImage turned = compose(input);
    expectColor(turned, QPoint(70, 35), shotColor, 0, "rotated capture reaches up");
    expectColor(turned, QPoint(45, 60), QColor(255, 128, 0), 1, "and leaves the sides");

    input = baseInput();
    const QImage flat = compose(input);
    input.config.rotationY = 30;
    const QImage tilted = compose(input);
    expectColor(tilted, centre, shotColor, 0, "tilt keeps the centre");
    EXPECT_NE(flat, tilted);
    // A tilt of 0 on both axes is exactly the flat picture.
    input.config.rotationY = 0;
    EXPECT_EQ(compose(input), flat);
}

TEST(Compositor, LayerChangesReuseTheBackground) {
    CanvasInput input = baseInput();
    input.config.gradientConfig.blurAmount = 4;
    input.config.gradientConfig.noiseAmount = 20;
    CanvasCompositor compositor;
    compositor.compose(input);
    const BackgroundLayerCache::Counts first = compositor.backgroundCache().counts();
    EXPECT_EQ(first, (BackgroundLayerCache::Counts{1, 1, 1, 0}));

    input.config.rotation = 12;
    input.config.rotationX = 10;
    input.config.scale = 1.3;
    input.config.borderRadius = 9;
    input.config.mockupStyle = MockupStyle::border;
    input.dragOffset = {5, 5};
    input.canvasCornerRadius = 10;
    // (The border frame grows the canvas, which is a new background size: compare after it.)
    compositor.compose(input);
    const BackgroundLayerCache::Counts resized = compositor.backgroundCache().counts();
    input.config.rotation = 40;
    input.dragOffset = {-8, 2};
    input.config.mockupBorderSize = 3; // unchanged size
    input.config.borderColor = {1, 0, 0, 1};
    compositor.compose(input);
    EXPECT_EQ(compositor.backgroundCache().counts(), resized);

    input.config.gradientConfig.blurAmount = 8;
    compositor.compose(input);
    const BackgroundLayerCache::Counts blurred = compositor.backgroundCache().counts();
    EXPECT_EQ(blurred.base, resized.base);
    EXPECT_EQ(blurred.blur, resized.blur + 1);
}

// Frames drawn over the canvases of earlier ones equal frames drawn afresh, and a frame still
// held is never drawn over.
TEST(Compositor, FramesOverEarlierCanvasesEqualFreshOnes) {
    CanvasInput input = baseInput();
    CanvasCompositor compositor;
    const QImage kept = compositor.compose(input);
    const QImage keptCopy = kept.copy();
    for (int step = 1; step <= 4; ++step) {
        SCOPED_TRACE(step);
        input.config.rotation = step * 7;
        input.dragOffset = {double(step), -double(step)};
        input.config.borderRadius = step % 2 ? 2 : 9;
        const QImage frame = compositor.compose(input);
        EXPECT_EQ(frame, CanvasCompositor::composeOnce(input));
    }
    EXPECT_EQ(kept, keptCopy);
}

TEST(Compositor, DegenerateInputsGiveQuietResults) {
    CanvasInput input = baseInput();
    input.config.scale = 0;
    expectColor(compose(input), centre, QColor(255, 128, 0), 1, "scale 0 hides the capture");
    input.config.scale = 1;
    input.config.imageScale = 0;
    expectColor(compose(input), centre, QColor(255, 128, 0), 1, "imageScale 0 hides the capture");

    input = baseInput();
    input.screenshot = QImage();
    input.config.padding = 0;
    EXPECT_TRUE(compose(input).isNull());
    input.config.padding = 1e9;
    EXPECT_TRUE(compose(input).isNull());
}

TEST(ScreenshotRenderer, ACanvasTooLargeForTwoPixelsPerPointComesAsSharpAsItFits) {
    ScreenshotStyleConfig style;
    style.padding = 0;
    struct Case {
        QSizeF capture; // points
        double padding;
        double scale;
    };
    // 8K with padding 176 is just over 150 MP at 2; 20000 points is over 32767 px a side.
    for (const Case c :
         {Case{{1920, 1080}, 80, 2}, Case{{7680, 4320}, 176, 1.99}, Case{{20000, 100}, 0, 1.63},
          Case{{32767, 10}, 0, 1}, Case{{32768, 10}, 0, 0}, Case{{12000, 12000}, 300, 0}}) {
        style.padding = c.padding;
        EXPECT_DOUBLE_EQ(ScreenshotRenderer::exportScaleFor(style, c.capture), c.scale)
            << c.capture.width() << " x " << c.capture.height() << " + " << c.padding;
    }

    // Drawn at that scale: the picture says so through its pixel ratio, its point size unchanged.
    style.padding = 0;
    style.backgroundType = BackgroundType::color;
    QImage wide(16500, 20, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    const auto image = ScreenshotRenderer(wide, style, std::nullopt).render();
    ASSERT_TRUE(image.has_value());
    EXPECT_DOUBLE_EQ(image->devicePixelRatio(), 1.98);
    EXPECT_EQ(image->size(), QSize(32670, 40));
    EXPECT_EQ(image->pixelColor(16000, 20), QColor(Qt::blue));
    QImage tooWide(33000, 2, QImage::Format_RGB32);
    tooWide.fill(Qt::blue);
    EXPECT_FALSE(ScreenshotRenderer(tooWide, style, std::nullopt).render().has_value());
}

TEST(ScreenshotRenderer, ExportsTheCanvasAtTwoPixelsPerPoint) {
    QImage shot(80, 60, QImage::Format_RGB32);
    shot.fill(Qt::blue);
    ScreenshotStyleConfig style;
    style.backgroundType = BackgroundType::color;
    style.padding = 20;
    style.zoom = 250; // display zoom never reaches the export
    for (double rotation : {0.0, 45.0, 90.0}) {
        for (double scale : {0.5, 1.0, 2.0}) {
            style.rotation = rotation;
            style.scale = scale;
            const auto image = ScreenshotRenderer(shot, style, std::nullopt).render();
            ASSERT_TRUE(image.has_value());
            EXPECT_EQ(image->size(), QSize(240, 200)) << rotation << " " << scale;
            EXPECT_EQ(image->devicePixelRatio(), 2);
            EXPECT_EQ(image->deviceIndependentSize(), QSizeF(120, 100));
        }
    }

    // The copy is exactly the composition on screen: at rotation 90 the screenshot turns within
    // the canvas and nothing is cut off or banded with transparency.
    style.rotation = 90;
    style.scale = 1;
    const auto turned = ScreenshotRenderer(shot, style, std::nullopt).render();
    ASSERT_TRUE(turned.has_value());
    for (QPoint edge : {QPoint(120, 1), QPoint(120, 198), QPoint(1, 100), QPoint(238, 100)})
        EXPECT_EQ(turned->pixelColor(edge), QColor(Qt::white)) << edge.x() << "," << edge.y();
    CanvasInput input;
    input.screenshot = shot;
    input.config = style;
    input.isRendering = true;
    input.deviceScale = 2;
    CanvasCompositor compositor;
    QImage composed = compositor.compose(input);
    composed.setDevicePixelRatio(2);
    EXPECT_EQ(*turned, composed);
    // The renderer blurs in place, without the editor's cached stages: still the same picture.
    for (double blur : {3.0, 6.0, 15.0}) {
        style.gradientConfig.blurAmount = blur;
        input.config = style;
        composed = compositor.compose(input);
        composed.setDevicePixelRatio(2);
        EXPECT_EQ(*ScreenshotRenderer(shot, style, std::nullopt).render(), composed) << blur;
    }
    style.gradientConfig.blurAmount = 0;

    // A coarse picture under a wide blur is drawn at the blur's reduced size: within 1/255.
    input.config.backgroundType = BackgroundType::image;
    input.config.backgroundImageURL = QUrl::fromLocalFile(QStringLiteral("/tmp/coarse.png"));
    input.config.gradientConfig.blurAmount = 15;
    input.config.gradientConfig.saturation = 150;
    input.backgroundImage = halves(QColor(200, 40, 30), QColor(30, 90, 220)).scaled(30, 15);
    const QImage full = compositor.compose(input);
    const QImage reduced = CanvasCompositor::composeOnce(input);
    ASSERT_EQ(full.size(), reduced.size());
    int worst = 0;
    for (int y = 0; y < full.height(); ++y)
        for (int x = 0; x < full.width() * 4; ++x)
            worst =
                std::max(worst, std::abs(int(full.constScanLine(y)[x]) - int(reduced.constScanLine(y)[x])));
    EXPECT_LE(worst, 1);

    style = ScreenshotStyleConfig();
    style.padding = 20;
    style.backgroundType = BackgroundType::transparent;
    const auto transparent = ScreenshotRenderer(shot, style, std::nullopt).render();
    ASSERT_TRUE(transparent.has_value());
    EXPECT_EQ(transparent->pixelColor(20, 100).alpha(), 0);
    EXPECT_EQ(transparent->pixelColor(120, 100), QColor(Qt::blue));

    // The background picture comes decoded from the caller, whatever the URL names; nothing
    // given (the file gave nothing) shows the colour fallback.
    style.backgroundType = BackgroundType::image;
    style.customColor = {0, 1, 0, 1};
    style.backgroundImageURL = QUrl::fromLocalFile(QStringLiteral("/nonexistent/wallpaper.png"));
    QImage grey(64, 64, QImage::Format_Grayscale8);
    grey.fill(128);
    EXPECT_EQ(ScreenshotRenderer(shot, style, grey).render()->pixelColor(20, 100), QColor(128, 128, 128));
    const auto fallback = ScreenshotRenderer(shot, style, std::nullopt).render();
    ASSERT_TRUE(fallback.has_value());
    EXPECT_EQ(fallback->pixelColor(20, 100), QColor(Qt::green));

    EXPECT_FALSE(ScreenshotRenderer(
                     QImage(),
                     [] {
                         ScreenshotStyleConfig s;
                         s.padding = 0;
                         return s;
                     }(),
                     std::nullopt)
                     .render()
                     .has_value());
}
