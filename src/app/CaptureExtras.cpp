#include "app/CaptureExtras.h"

#include "editor/ImageExport.h"
#include "editor/PicturesFolder.h"
#include "render/ScreenshotRenderer.h"
#include "style/SavedStyles.h"
#include "wallpapers/BackgroundImageLoader.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace quarlo {

std::optional<ScreenshotStyleConfig> CaptureExtras::copyStyle(const Preferences &preferences,
                                                              const SavedStyles &styles,
                                                              const std::optional<QUrl> &fallbackPicture) {
    if (!preferences.copyCapturesWithStyle)
        return std::nullopt;
    const SavedStyle *marked = styles.styleForNewCaptures();
    if (!marked)
        return std::nullopt;
    return withAvailablePicture(marked->style, fallbackPicture);
}

QImage CaptureExtras::composed(const QImage &capture, const ScreenshotStyleConfig &style) {
    std::optional<QImage> background;
    if (style.backgroundType == BackgroundType::image && style.backgroundImageURL) {
        const QSizeF points = capture.isNull() ? QSizeF(0, 0) : capture.deviceIndependentSize();
        background = loadBackgroundForURL(*style.backgroundImageURL,
                                          ScreenshotRenderer::backgroundSizeNeeded(style, points));
    }
    ScreenshotRenderer renderer(capture, style, std::move(background));
    const std::optional<QImage> image = renderer.render();
    return image && !image->isNull() ? *image : capture;
}

QString CaptureExtras::saveFolder() {
    // The named folder, also when it was never made (a fresh account has none yet).
    QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (pictures.isEmpty())
        pictures = QDir::home().filePath(QStringLiteral("Pictures"));
    const QString folder = QDir(pictures).filePath(QStringLiteral("Screenshots"));
    return QFileInfo(folder).isDir() || QDir().mkpath(folder) ? folder : QString();
}

QString CaptureExtras::save(const QImage &capture, const QString &folder, const QDateTime &when) {
    if (folder.isEmpty() || capture.isNull())
        return {};
    const QString base = QDir(folder).filePath(screenshotBaseName(when));
    QString path = base + QStringLiteral(".png");
    for (int n = 2; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++n) {
        if (n > 1000)
            return {};
        path = QStringLiteral("%1 (%2).png").arg(base).arg(n);
    }
    return ImageExport::writeImageFile(capture, path) ? path : QString();
}

QString CaptureExtras::displayPath(const QString &path) {
    const QString home = QDir::homePath();
    if (path == home)
        return QStringLiteral("~");
    if (path.startsWith(home + u'/'))
        return u'~' + path.mid(home.size());
    return QDir::toNativeSeparators(path);
}

} // namespace quarlo
