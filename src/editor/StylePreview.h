#pragma once
// The small pictures of saved styles: the style composed around a reduced copy of the editor's
// capture, with the background picture drawn from a thumbnail, fitted into a box. Previews are
// kept per style and capture for the run, so switching tabs does not draw them again.
#include "style/ScreenshotStyleConfig.h"
#include <QImage>
#include <QSize>

class DecodedPictureCache;

namespace StylePreview {
inline constexpr QSize box(72, 48);

// The preview of `style` on `capture`, fitted into `box` at `devicePixelRatio`; a null image when
// the style gives nothing to draw. A still background picture comes from `pictures`.
QImage render(const ScreenshotStyleConfig &style, const QImage &capture, DecodedPictureCache &pictures,
              double devicePixelRatio = 2);
// A preview already drawn, or a null image.
QImage cached(const ScreenshotStyleConfig &style, const QImage &capture, double devicePixelRatio = 2);
} // namespace StylePreview
