#include "render/Checkerboard.h"
#include "render/ColorAdjustments.h"
#include "render/NoiseTexture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>

using namespace quarlo;

namespace {
QImage filled(QColor color, QSize size = QSize(16, 8)) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}
} // namespace

struct AdjustCase {
    const char *name;
    QColor in;
    double saturation, brightness;
    QColor out;
};

TEST(ColorAdjustments, Table) {
    const AdjustCase cases[] = {
        {"identity", QColor(200, 40, 90), 1, 0, QColor(200, 40, 90)},
        // Rec. 709 luma of (255, 0, 0) is 0.2126.
        {"saturation 0 is grey", QColor(255, 0, 0), 0, 0, QColor(54, 54, 54)},
        {"brightness +0.5", QColor(100, 0, 255), 1, 0.5, QColor(228, 128, 255)},
        {"brightness -1 is black", QColor(100, 50, 255), 1, -1, QColor(0, 0, 0)},
        {"saturation 2 clamps", QColor(200, 100, 100), 2, 0, QColor(255, 79, 79)},
        {"translucent keeps alpha", QColor(255, 0, 0, 128), 0, 0, QColor(54, 54, 54, 128)},
        {"transparent stays", QColor(0, 0, 0, 0), 1, 0.5, QColor(0, 0, 0, 0)},
    };
    for (const AdjustCase &c : cases) {
        QImage image = filled(c.in);
        adjustColors(image, c.saturation, c.brightness);
        const QColor got = image.pixelColor(3, 3);
        EXPECT_NEAR(got.red(), c.out.red(), 2) << c.name;
        EXPECT_NEAR(got.green(), c.out.green(), 2) << c.name;
        EXPECT_NEAR(got.blue(), c.out.blue(), 2) << c.name;
        EXPECT_EQ(got.alpha(), c.out.alpha()) << c.name;
    }
}

TEST(ColorAdjustments, SkippedOnlyForExactIdentity) {
    EXPECT_TRUE(isIdentityAdjustment(1, 0));
    EXPECT_FALSE(isIdentityAdjustment(1, 0.0001));
    EXPECT_FALSE(isIdentityAdjustment(0.9999, 0));
    EXPECT_EQ(colorAdjustmentFromPercent(150, 100), (ColorAdjustment{1.5, 0}));
    EXPECT_EQ(colorAdjustmentFromPercent(100, 150), (ColorAdjustment{1, 0.5}));

    // Any other pair runs the routine.
    QImage image = filled(QColor(0, 0, 0));
    adjustColors(image, 1, 0.003);
    EXPECT_EQ(image.pixelColor(0, 0), QColor(1, 1, 1));
}

TEST(NoiseTexture, SoftLightFormula) {
    for (float cb : {0.0f, 0.1f, 0.3f, 0.5f, 0.9f, 1.0f})
        EXPECT_FLOAT_EQ(softLight(cb, 0.5f), cb) << cb; // mid grey is neutral
    EXPECT_FLOAT_EQ(softLight(0.5f, 0.0f), 0.25f);
    EXPECT_NEAR(softLight(0.5f, 1.0f), std::sqrt(0.5f), 1e-6);
    EXPECT_NEAR(softLight(0.2f, 1.0f), ((16 * 0.2f - 12) * 0.2f + 4) * 0.2f, 1e-6);
}

TEST(NoiseTexture, GrainSpreadGrowsWithIntensityAndKeepsAlpha) {
    EXPECT_FLOAT_EQ(noiseGrain(5, 7, 0), 0.5f);
    float spreadLow = 0, spreadHigh = 0;
    for (int i = 0; i < 200; ++i) {
        spreadLow = std::max(spreadLow, std::abs(noiseGrain(i, 3, 0.2f) - 0.5f));
        spreadHigh = std::max(spreadHigh, std::abs(noiseGrain(i, 3, 0.8f) - 0.5f));
    }
    EXPECT_LE(spreadLow, 0.1f);
    EXPECT_GT(spreadHigh, 0.3f);
    // Seeded by position: the same pixel always gets the same grain.
    EXPECT_EQ(noiseGrain(11, 12, 0.5f), noiseGrain(11, 12, 0.5f));
    EXPECT_NE(noiseGrain(11, 12, 0.5f), noiseGrain(12, 11, 0.5f));

    QImage image = filled(QColor(90, 140, 200));
    image.setPixelColor(0, 0, QColor(0, 0, 0, 0));
    applyNoiseTexture(image, 0.6);
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
    int changed = 0;
    for (int x = 1; x < image.width(); ++x)
        changed += image.pixelColor(x, 2) != QColor(90, 140, 200);
    EXPECT_GT(changed, 5);
    EXPECT_EQ(image.pixelColor(4, 4).alpha(), 255);

    QImage untouched = filled(QColor(90, 140, 200));
    applyNoiseTexture(untouched, 0);
    EXPECT_EQ(untouched, filled(QColor(90, 140, 200)));
}

// Every pixel is the soft light of its own grain over its un-premultiplied colour, for opaque and
// partly covered pixels alike, within one level of rounding.
TEST(NoiseTexture, EachPixelIsTheSoftLightOfItsGrain) {
    const QRgb colours[] = {qRgba(0, 0, 0, 255),      qRgba(255, 255, 255, 255), qRgba(10, 60, 63, 255),
                            qRgba(64, 128, 250, 255), qRgba(200, 1, 99, 255),    qRgba(60, 30, 90, 128),
                            qRgba(3, 2, 1, 4),        qRgba(120, 120, 0, 200)};
    const int columns = 64;
    QImage image(columns, int(std::size(colours)), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < columns; ++x)
            reinterpret_cast<QRgb *>(image.scanLine(y))[x] = colours[y];
    for (const float intensity : {0.3f, 1.0f}) {
        QImage grained = image.copy();
        applyNoiseTexture(grained, intensity);
        for (int y = 0; y < image.height(); ++y) {
            const QRgb in = colours[y];
            const float a = float(qAlpha(in));
            for (int x = 0; x < columns; ++x) {
                const QRgb out = reinterpret_cast<const QRgb *>(grained.constScanLine(y))[x];
                const float g = noiseGrain(x, y, intensity);
                const auto expected = [&](int c) {
                    return std::clamp(softLight(float(c) / a, g), 0.0f, 1.0f) * a;
                };
                ASSERT_EQ(qAlpha(out), qAlpha(in));
                EXPECT_NEAR(qRed(out), expected(qRed(in)), 1.0) << x << "," << y << " at " << intensity;
                EXPECT_NEAR(qGreen(out), expected(qGreen(in)), 1.0) << x << "," << y << " at " << intensity;
                EXPECT_NEAR(qBlue(out), expected(qBlue(in)), 1.0) << x << "," << y << " at " << intensity;
            }
        }
    }
}

TEST(Checkerboard, TwoGreysInSquares) {
    QImage image(48, 24, QImage::Format_ARGB32_Premultiplied);
    fillCheckerboard(image, 12);
    EXPECT_EQ(image.pixel(0, 0), checkerboardLight);
    EXPECT_EQ(image.pixel(11, 11), checkerboardLight);
    EXPECT_EQ(image.pixel(12, 0), checkerboardDark);
    EXPECT_EQ(image.pixel(0, 12), checkerboardDark);
    EXPECT_EQ(image.pixel(12, 12), checkerboardLight);
    EXPECT_EQ(image.pixel(47, 23), checkerboardLight);
    EXPECT_EQ(image.pixel(47, 0), checkerboardDark);
    // Fractional squares at 1.5 pixels per point.
    fillCheckerboard(image, 18);
    EXPECT_EQ(image.pixel(17, 0), checkerboardLight);
    EXPECT_EQ(image.pixel(18, 0), checkerboardDark);
}
