#pragma once
// Gaussian blur of a premultiplied picture. Outside the picture is taken either as transparent,
// so the result fades towards transparency at the edges, or as the edge pixels repeated, so an
// opaque picture stays opaque to its edges (a background that fills its canvas). Each axis runs Deriche's
// recursive filter (the Gaussian fitted by two damped cosine/sine pairs, a causal and an anti-causal pass
// starting from rest at the picture's ends, which is exactly "zero outside"): the cost does not depend on
// sigma. Below 2 pixels a sampled Gaussian kernel of at most 17 taps is used instead. From sigma 10
// (24) on, the filter runs on the picture reduced 2 (4) times in each direction by block averages
// and the result is enlarged bilinearly: that smooth a result loses nothing visible, the cost
// drops to a quarter (a sixteenth), and it still stays flat across all wide blurs. Intermediates
// keep 8 fractional bits; the result stays within 3/255 per channel of an exact Gaussian
// convolution (in practice within 1). Rows and column strips are spread over the render threads
// (ParallelFor.h).
#include <QImage>

namespace quarlo {

enum class BlurEdges {
    transparent, // zeros outside
    extended,    // the outermost rows and columns repeated outwards
};

// Returns a blurred copy in Format_ARGB32_Premultiplied of the same size. Sigma is in pixels;
// <= 0.2 returns the picture unchanged. Sigma beyond max(256, 4 x the larger side) is treated as
// that (the picture is then practically gone either way).
QImage gaussianBlur(const QImage &image, double sigma, BlurEdges edges = BlurEdges::transparent);
// The same, written over `image` itself (converted first if needed): no second canvas-sized
// buffer, for a caller that no longer needs the sharp picture.
void gaussianBlurInPlace(QImage &image, double sigma, BlurEdges edges = BlurEdges::transparent);

// How many times smaller in each direction the blur of `sigma` pixels runs (1, 2 or 4): detail
// finer than that does not survive it.
int gaussianBlurReduction(double sigma);

// The same blur left at 1 / factor of the size (factor 2 or 4, rounded up), for a caller that
// draws it enlarged anyway, e.g. the backdrop seen through frosted glass. Pixel (i, j) stands for
// the factor x factor block at (factor i, factor j).
QImage gaussianBlurReduced(const QImage &image, double sigma, int factor,
                           BlurEdges edges = BlurEdges::transparent);

// The blur of a picture of `size` (full-size pixels) given only as its reduction: `reduced` holds
// one pixel per factor x factor block (factor 2 or 4, sizes rounded up), e.g. drawn directly at
// that size. Null when the sizes do not fit together.
QImage gaussianBlurEnlarged(const QImage &reduced, double sigma, int factor, QSize size,
                            BlurEdges edges = BlurEdges::transparent);

} // namespace quarlo
