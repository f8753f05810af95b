#pragma once
// Gaussian blur of a premultiplied picture with everything outside it taken as transparent, so
// the result fades towards transparency at the edges. Each axis runs Deriche's recursive filter
// (the Gaussian fitted by two damped cosine/sine pairs, a causal and an anti-causal pass starting
// from rest at the picture's ends, which is exactly "zero outside"): the cost does not depend on
// sigma. Below 2 pixels a sampled Gaussian kernel of at most 17 taps is used instead. With 8
// fractional bits kept between the axes, the result stays within 3/255 per channel of an exact
// Gaussian convolution. Rows and column strips are spread over the render threads (ParallelFor.h).
#include <QImage>

// Returns a blurred copy in Format_ARGB32_Premultiplied of the same size. Sigma is in pixels;
// <= 0.2 returns the picture unchanged. Sigma beyond max(256, 4 x the larger side) is treated as
// that (the picture is then practically gone either way).
QImage gaussianBlur(const QImage &image, double sigma);
