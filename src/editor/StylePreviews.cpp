#include "editor/StylePreviews.h"

#include "render/ScreenshotRenderer.h"
#include "style/SavedStyles.h"
#include "wallpapers/BackgroundImageLoader.h"
#include "wallpapers/DecodedPictureCache.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QJsonDocument>

namespace quarlo {

namespace {

// The capture is reduced so its longer side is at most this many points: enough for 72 points.
constexpr int sampleSide = 240;

QByteArray keyOf(const ScreenshotStyleConfig &style, const QImage &capture, double dpr) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QJsonDocument(encodeStyleRecord(style)).toJson(QJsonDocument::Compact));
    hash.addData(QByteArray::number(capture.cacheKey()) + '/' + QByteArray::number(dpr));
    return hash.result();
}

} // namespace

std::optional<QImage> StylePreviews::backgroundThumbnail(const ScreenshotStyleConfig &style,
                                                         DecodedPictureCache &pictures) {
    if (!style.backgroundImageURL)
        return std::nullopt;
    const QString path = style.backgroundImageURL->toLocalFile();
    // A still picture: the decode and thumbnail the editor makes of it too (the default picture
    // most often), not a second decode on the main thread.
    if (!isVideoPath(path)) {
        if (std::optional<QImage> thumbnail = pictures.thumbnail(*style.backgroundImageURL, QSize(400, 300)))
            return thumbnail;
        return pictures.load(*style.backgroundImageURL);
    }
    if (QImage *known = m_videoThumbnails.object(path))
        return *known;
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    const std::optional<QImage> picture = loadImageFile(path);
    if (!picture || picture->isNull())
        return std::nullopt;
    const QImage thumbnail = resizedToFit(*picture, QSize(400, 300)).value_or(*picture);
    m_videoThumbnails.insert(path, new QImage(thumbnail));
    return thumbnail;
}

QImage StylePreviews::cached(const ScreenshotStyleConfig &style, const QImage &capture, double dpr) {
    const QImage *known = m_previews.object(keyOf(style, capture, dpr));
    return known ? *known : QImage();
}

QImage StylePreviews::render(const ScreenshotStyleConfig &style, const QImage &capture,
                             DecodedPictureCache &pictures, double dpr) {
    const QByteArray key = keyOf(style, capture, dpr);
    if (const QImage *known = m_previews.object(key))
        return *known;
    if (capture.isNull())
        return {};
    // The export reduced as a whole: the capture and every length of the style by one factor, so
    // padding and corners keep their proportion to the capture.
    const QSizeF points = capture.deviceIndependentSize();
    const double factor = std::min(1.0, sampleSide / std::max(points.width(), points.height()));
    QImage sample = capture.scaled((points * factor).toSize().expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio,
                                   Qt::SmoothTransformation);
    sample.setDevicePixelRatio(1);
    ScreenshotStyleConfig reduced = style;
    reduced.padding *= factor;
    reduced.borderRadius *= factor;
    reduced.mockupBorderSize *= factor;
    reduced.screenshotOffset = {style.screenshotOffset.width * factor,
                                style.screenshotOffset.height * factor};
    reduced.gradientConfig.blurAmount *= factor;
    ScreenshotRenderer renderer(sample, reduced, backgroundThumbnail(style, pictures));
    const std::optional<QImage> composed = renderer.render();
    if (!composed || composed->isNull())
        return {};
    QImage fitted = composed->scaled(box * dpr, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(dpr);
    m_previews.insert(key, new QImage(fitted));
    return fitted;
}

} // namespace quarlo
