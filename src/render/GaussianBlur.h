#pragma once
// Gaussian blur of a premultiplied picture with everything outside it taken as transparent, so
// the result fades towards transparency at the edges. Three successive "extended box" passes per
// axis (box filters with fractional end weights whose variances add up to exactly sigma^2) run
// as running sums: the cost does not depend on sigma. Intermediate values keep 8 fractional bits,
// so the result stays within 3/255 per channel of an exact Gaussian convolution. Rows and column
// strips are spread over the render threads (see ParallelFor.h).
#include <QImage>

// One pass: weight 1 on offsets -radius...radius, `edgeWeight` (0...1) on +-(radius + 1).
struct ExtendedBox {
    int radius = 0;
    double edgeWeight = 0;
    bool operator==(const ExtendedBox &) const = default;
};
// The three passes whose combined variance is sigma^2.
ExtendedBox extendedBoxForSigma(double sigma);

// Returns a blurred copy in Format_ARGB32_Premultiplied of the same size. Sigma is in pixels;
// <= 0.2 returns the picture unchanged. Sigma beyond twice the larger side is treated as that
// (the picture is then practically gone either way).
QImage gaussianBlur(const QImage &image, double sigma);
