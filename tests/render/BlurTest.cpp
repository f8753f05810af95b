#include "render/GaussianBlur.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace quarlo;

namespace {
// A small test picture: hard edges, a thin line, a gradient and a translucent patch.
QImage testPicture() {
    QImage image(72, 56, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.fillRect(QRect(0, 0, 30, 56), QColor(250, 40, 10));
    p.fillRect(QRect(40, 10, 2, 40), Qt::white);
    QLinearGradient g(50, 0, 72, 0);
    g.setColorAt(0, Qt::blue);
    g.setColorAt(1, Qt::green);
    p.fillRect(QRect(50, 0, 22, 28), g);
    p.fillRect(QRect(45, 35, 20, 15), QColor(0, 0, 0, 120));
    return image;
}

// Exact Gaussian convolution with zeros outside (or the edge pixels repeated), on each
// premultiplied channel.
std::vector<double> referenceBlur(const QImage &image, double sigma,
                                  BlurEdges edges = BlurEdges::transparent) {
    const bool extend = edges == BlurEdges::extended;
    const int w = image.width(), h = image.height();
    const int radius = int(std::ceil(5 * sigma));
    std::vector<double> kernel(2 * radius + 1);
    double total = 0;
    for (int i = -radius; i <= radius; ++i)
        total += kernel[i + radius] = std::exp(-i * i / (2 * sigma * sigma));
    for (double &k : kernel)
        k /= total;
    std::vector<double> src(size_t(w) * h * 4), tmp(src.size()), out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb p = image.pixel(x, y);
            const double ch[4] = {double(qRed(p)), double(qGreen(p)), double(qBlue(p)), double(qAlpha(p))};
            for (int c = 0; c < 4; ++c)
                src[(size_t(y) * w + x) * 4 + c] = ch[c];
        }
    // pixel() un-premultiplies; go back to premultiplied values.
    for (size_t i = 0; i < src.size(); i += 4)
        for (int c = 0; c < 3; ++c)
            src[i + c] = src[i + c] * src[i + 3] / 255.0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c) {
                double s = 0;
                for (int i = -radius; i <= radius; ++i)
                    if (extend || (x + i >= 0 && x + i < w))
                        s += kernel[i + radius] * src[(size_t(y) * w + std::clamp(x + i, 0, w - 1)) * 4 + c];
                tmp[(size_t(y) * w + x) * 4 + c] = s;
            }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c) {
                double s = 0;
                for (int i = -radius; i <= radius; ++i)
                    if (extend || (y + i >= 0 && y + i < h))
                        s += kernel[i + radius] * tmp[(size_t(std::clamp(y + i, 0, h - 1)) * w + x) * 4 + c];
                out[(size_t(y) * w + x) * 4 + c] = s;
            }
    return out;
}

// Over the picture less a border of `margin` pixels.
double maxDeviation(const QImage &blurred, const std::vector<double> &reference, int margin = 0) {
    double worst = 0;
    for (int y = margin; y < blurred.height() - margin; ++y) {
        const auto *line = reinterpret_cast<const quint32 *>(blurred.constScanLine(y));
        for (int x = margin; x < blurred.width() - margin; ++x) {
            const quint32 p = line[x];
            const double ch[4] = {double((p >> 16) & 0xff), double((p >> 8) & 0xff), double(p & 0xff),
                                  double(p >> 24)};
            for (int c = 0; c < 4; ++c)
                worst =
                    std::max(worst, std::abs(ch[c] - reference[(size_t(y) * blurred.width() + x) * 4 + c]));
        }
    }
    return worst;
}
} // namespace

TEST(GaussianBlur, MatchesExactGaussian) {
    const QImage picture = testPicture();
    // 10 and 24 are where the blur starts running at half and at quarter size.
    for (BlurEdges edges : {BlurEdges::transparent, BlurEdges::extended}) {
        for (double sigma : {0.8, 1.5, 2.0, 3.0, 6.5, 10.0, 12.0, 24.0, 40.0, 160.0}) {
            const QImage blurred = gaussianBlur(picture, sigma, edges);
            ASSERT_EQ(blurred.size(), picture.size());
            const std::vector<double> reference = referenceBlur(picture, sigma, edges);
            const int mode = int(edges);
            if (edges == BlurEdges::extended && gaussianBlurReduction(sigma) > 1) {
                // At reduced size the outermost block stands for its mean, so a steep ramp right
                // at the edge (the gradient's top-right corner) is repeated outwards at its mean
                // rather than its last pixel: a few levels there, exact inside.
                EXPECT_LE(maxDeviation(blurred, reference), 10.0) << "sigma " << sigma;
                EXPECT_LE(maxDeviation(blurred, reference, 2 * gaussianBlurReduction(sigma)), 1.0)
                    << "sigma " << sigma;
                continue;
            }
            const double deviation = maxDeviation(blurred, reference);
            EXPECT_LE(deviation, 3.0) << "sigma " << sigma << " edges " << mode;
            // In practice only the final rounding remains.
            EXPECT_LE(deviation, 1.0) << "sigma " << sigma << " edges " << mode;
        }
    }
}

TEST(GaussianBlur, ExtendedEdgesKeepAnOpaquePictureOpaque) {
    // Odd sizes, so the reduced blurs end in partial blocks; every path (kernel, recursive, half
    // and quarter size, reduced and enlarged results).
    QImage opaque(41, 31, QImage::Format_ARGB32_Premultiplied);
    opaque.fill(QColor(200, 100, 50));
    for (double sigma : {1.0, 6.0, 12.0, 30.0, 300.0}) {
        const QImage blurred = gaussianBlur(opaque, sigma, BlurEdges::extended);
        for (QPoint at : {QPoint(0, 0), QPoint(40, 30), QPoint(20, 0), QPoint(0, 15)})
            EXPECT_EQ(blurred.pixelColor(at), QColor(200, 100, 50))
                << sigma << " " << at.x() << "," << at.y();
        QImage inPlace = opaque;
        gaussianBlurInPlace(inPlace, sigma, BlurEdges::extended);
        EXPECT_EQ(inPlace, blurred) << sigma;
        for (int factor : {2, 4}) {
            const QImage reduced = gaussianBlurReduced(opaque, sigma, factor, BlurEdges::extended);
            EXPECT_EQ(reduced.pixelColor(reduced.width() - 1, reduced.height() - 1), QColor(200, 100, 50));
            const QImage small = opaque.scaled((41 + factor - 1) / factor, (31 + factor - 1) / factor);
            const QImage enlarged =
                gaussianBlurEnlarged(small, sigma, factor, opaque.size(), BlurEdges::extended);
            EXPECT_EQ(enlarged.pixelColor(40, 30), QColor(200, 100, 50)) << sigma << " " << factor;
        }
    }
}

TEST(GaussianBlur, OutsideIsTransparent) {
    QImage opaque(40, 30, QImage::Format_ARGB32_Premultiplied);
    opaque.fill(QColor(200, 100, 50));
    const QImage blurred = gaussianBlur(opaque, 6);
    // The corners fade towards transparency (about a quarter of the coverage), the centre keeps it.
    EXPECT_LT(qAlpha(blurred.pixel(0, 0)), 90);
    EXPECT_GT(qAlpha(blurred.pixel(0, 0)), 40);
    EXPECT_GE(qAlpha(blurred.pixel(20, 15)), 235);
    // Colour stays colour: un-premultiplied it is still the fill.
    const QColor edge = blurred.pixelColor(0, 15);
    EXPECT_NEAR(edge.red(), 200, 3);
    EXPECT_NEAR(edge.green(), 100, 3);
    EXPECT_NEAR(edge.blue(), 50, 3);
}

TEST(GaussianBlur, TinySigmaAndOddInputs) {
    const QImage picture = testPicture();
    EXPECT_EQ(gaussianBlur(picture, 0), picture);
    EXPECT_EQ(gaussianBlur(picture, -4), picture);
    EXPECT_TRUE(gaussianBlur(QImage(), 5).isNull());
    // A 1 x 1 picture and a sigma far beyond its size give a valid, nearly empty result.
    QImage dot(1, 1, QImage::Format_ARGB32_Premultiplied);
    dot.fill(Qt::white);
    const QImage spread = gaussianBlur(dot, 1e6);
    ASSERT_EQ(spread.size(), QSize(1, 1));
    EXPECT_EQ(qAlpha(spread.pixel(0, 0)), 0);
    // Other formats are accepted and converted.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    EXPECT_EQ(gaussianBlur(rgb, 2).format(), QImage::Format_ARGB32_Premultiplied);
}
