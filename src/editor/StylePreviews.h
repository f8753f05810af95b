#pragma once
// The small pictures of saved styles: the style composed around a reduced copy of the editor's
// capture, with the background picture drawn from a thumbnail, fitted into a box. Previews are
// kept per style and capture as long as this object, so switching tabs does not draw them again.
// The editor controller owns the application's one. Main thread only.
#include "style/ScreenshotStyleConfig.h"
#include <QByteArray>
#include <QCache>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

namespace quarlo {

class DecodedPictureCache;

class StylePreviews {
public:
    static constexpr QSize box{72, 48};

    StylePreviews() = default;
    StylePreviews(const StylePreviews &) = delete;
    StylePreviews &operator=(const StylePreviews &) = delete;

    // The preview of `style` on `capture`, fitted into `box` at `devicePixelRatio`; a null image
    // when the style gives nothing to draw. A still background picture comes from `pictures`.
    QImage render(const ScreenshotStyleConfig &style, const QImage &capture, DecodedPictureCache &pictures,
                  double devicePixelRatio = 2);
    // A preview already drawn, or a null image.
    QImage cached(const ScreenshotStyleConfig &style, const QImage &capture, double devicePixelRatio = 2);

private:
    std::optional<QImage> backgroundThumbnail(const ScreenshotStyleConfig &style,
                                              DecodedPictureCache &pictures);

    QCache<QByteArray, QImage> m_previews{200};
    // Thumbnails of video backgrounds (still pictures come from the decoded-picture cache).
    QCache<QString, QImage> m_videoThumbnails{20};
};

} // namespace quarlo
