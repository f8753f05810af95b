#include "RenderJob.h"

#include "StyleJson.h"
#include "core/AtomicFile.h"
#include "core/DataPaths.h"
#include "render/CanvasCompositor.h"
#include "render/ImageFileEncoding.h"
#include "render/ScreenshotRenderer.h"
#include "style/StyleEdits.h"
#include "wallpapers/BackgroundImageLoader.h"
#include "wallpapers/PngDecoder.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace quarlo {

namespace {

constexpr auto outputPermissions =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;

// libpng reports a damaged file by writing to stderr itself; while the pictures decode, stderr
// points at /dev/null, so a failure shows only the one line of the outcome.
class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (m_saved >= 0 && null >= 0)
            ::dup2(null, STDERR_FILENO);
        if (null >= 0)
            ::close(null);
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (m_saved >= 0) {
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
        }
    }
    QuietStderr(const QuietStderr &) = delete;
    QuietStderr &operator=(const QuietStderr &) = delete;

private:
    int m_saved = -1;
};

// Qt's JPEG reader decodes a file cut short as far as it goes and fills the rest with grey,
// reporting it only as a libjpeg warning on the log; a cut PNG fails outright. Warnings of the
// JPEG reader on a thread mark that thread's decode as damaged, so both are refused alike.
thread_local bool t_damagedDecode = false;
QtMessageHandler g_previousHandler = nullptr;

void noteDecoderWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type == QtWarningMsg && context.category && std::strcmp(context.category, "qt.gui.imageio.jpeg") == 0)
        t_damagedDecode = true;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// A picture decoded with no decoder warning, or nothing.
template<typename Load> std::optional<QImage> loadUndamaged(Load load) {
    t_damagedDecode = false;
    std::optional<QImage> image = load();
    if (t_damagedDecode)
        image.reset();
    t_damagedDecode = false;
    return image;
}

RenderOutcome failure(int status, const QString &error) {
    return {status, error};
}

// Whether both paths name one file, through links too: writing OUTPUT would then replace INPUT.
bool sameFile(const QString &a, const QString &b) {
    struct stat first {};
    struct stat second {};
    return ::stat(QFile::encodeName(a).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

// The size the capture will have once decoded (its orientation applied), from its header alone.
QSize headerSize(const QString &path) {
    // Only a regular file: a pipe would block here, and a header read from it is gone for the decode.
    if (!QFileInfo(path).isFile())
        return {};
    QImageReader header(path);
    header.setAutoTransform(true);
    QSize size = header.size();
    if (header.transformation() & QImageIOHandler::TransformationRotate90)
        size.transpose();
    return size;
}

// The whole file when it is a PNG, for the fast reader; empty for anything else.
QByteArray pngBytes(const QString &path) {
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.peek(8) != QByteArrayView("\x89PNG\r\n\x1a\n", 8))
        return {};
    return file.readAll();
}

bool needsBackground(const ScreenshotStyleConfig &style) {
    return style.backgroundType == BackgroundType::image && style.backgroundImageURL;
}

std::optional<QImage> renderOnScreen(const QImage &image, const ScreenshotStyleConfig &style, double scale,
                                     const std::optional<QImage> &background) {
    CanvasInput input;
    input.screenshot = image;
    input.config = style;
    input.isRendering = false;
    input.deviceScale = scale;
    input.backgroundImage = background;
    QImage frame = CanvasCompositor::composeOnce(input);
    if (frame.isNull())
        return std::nullopt;
    return frame;
}

bool writeOutput(const QString &path, const QImage &image) {
    const QByteArray bytes = encodeImageFile(image, outputFormatFor(path));
    return !bytes.isEmpty() && AtomicFile::write(path, bytes, outputPermissions);
}

} // namespace

ScreenshotStyleConfig startingStyle() {
    ScreenshotStyleConfig style;
    const QString background =
        DataPaths::find(QStringLiteral("public/Black and White Gradient Macbook Wallpaper_Texture.png"));
    if (!background.isEmpty()) {
        style = withBackgroundImage(style, QUrl::fromLocalFile(background));
        style.backgroundType = BackgroundType::image;
    }
    return style;
}

RenderOutcome runRender(const RenderArguments &arguments) {
    if (sameFile(arguments.input, arguments.output))
        return failure(2, QStringLiteral("OUTPUT %1 is the same file as INPUT; the picture would be replaced")
                              .arg(arguments.output));
    ScreenshotStyleConfig style = startingStyle();
    if (!arguments.stylePath.isEmpty()) {
        QFile file(arguments.stylePath);
        // A pipe nobody writes to would block the open; folders and devices are no style files.
        if (!QFileInfo(arguments.stylePath).isFile() || !file.open(QIODevice::ReadOnly))
            return failure(2, QStringLiteral("cannot read the style file %1").arg(arguments.stylePath));
        const StyleJsonResult parsed =
            parseStyleJson(file.read(16 * 1024 * 1024), style, QFileInfo(arguments.stylePath).absolutePath());
        if (!parsed.style)
            return failure(2, QStringLiteral("%1: %2").arg(arguments.stylePath, parsed.error));
        style = *parsed.style;
    }
    if (!arguments.onScreen && outputFormatFor(arguments.output) == "webp" &&
        !QImageWriter::supportedImageFormats().contains("webp"))
        return failure(2, QStringLiteral("this system has no WebP writer"));

    // Decoding the capture is single-threaded and takes as long as the whole background, so
    // the background is made meanwhile: its picture, and for the export the finished layer,
    // sized from the capture's header.
    std::optional<QImage> input;
    std::optional<QImage> picture;
    QImage layer;
    {
        const QuietStderr quiet;
        g_previousHandler = qInstallMessageHandler(noteDecoderWarnings);
        struct Background {
            std::optional<QImage> picture;
            QImage layer;
        };
        std::future<Background> backgroundDraw;
        // A PNG capture is read once: its header sizes the background, then the fast reader
        // decodes it (Qt's reader takes what that one declines).
        const QByteArray png = pngBytes(arguments.input);
        const std::optional<QSize> pngSize = PngDecoder::size(png);
        const QSize size = arguments.onScreen ? QSize() : pngSize ? *pngSize : headerSize(arguments.input);
        if (needsBackground(style) || size.isValid()) {
            backgroundDraw = std::async(std::launch::async, [style, size, onScreen = arguments.onScreen] {
                Background made;
                if (needsBackground(style)) {
                    const QSize needed = onScreen || !size.isValid()
                                             ? QSize()
                                             : ScreenshotRenderer::backgroundSizeNeeded(style, QSizeF(size));
                    made.picture = loadUndamaged(
                        [&] { return loadBackgroundForURL(*style.backgroundImageURL, needed); });
                }
                if (size.isValid() && (made.picture || !needsBackground(style)))
                    made.layer = ScreenshotRenderer::prepareBackground(style, QSizeF(size), made.picture);
                return made;
            });
        }
        if (pngSize)
            input = PngDecoder::decode(png);
        if (!input)
            input = loadUndamaged([&] { return loadImageFile(arguments.input); });
        if (backgroundDraw.valid()) {
            Background made = backgroundDraw.get();
            picture = std::move(made.picture);
            layer = std::move(made.layer);
        }
        qInstallMessageHandler(g_previousHandler);
    }
    if (!input)
        return failure(2, QStringLiteral("cannot read %1 as a picture").arg(arguments.input));
    // The editor would fall back to a plain colour; asked for this picture, the tool says it
    // has none instead of rendering something else.
    if (needsBackground(style) && !picture)
        return failure(2, QStringLiteral("cannot load the background picture %1")
                              .arg(style.backgroundImageURL->toLocalFile()));

    std::optional<QImage> rendered;
    if (arguments.onScreen) {
        rendered = renderOnScreen(*input, style, arguments.scale, picture);
    } else {
        ScreenshotRenderer renderer(*input, style, needsBackground(style) ? picture : std::nullopt);
        // A layer made for a size the header misstated is dropped and drawn again.
        renderer.setPreparedBackground(std::move(layer));
        rendered = renderer.render();
    }
    if (!rendered || rendered->isNull())
        return failure(1, QStringLiteral("rendering gave no picture"));
    if (!writeOutput(arguments.output, *rendered))
        return failure(1, QStringLiteral("cannot write %1").arg(arguments.output));

    if (false)
        return failure(1, QStringLiteral("cannot write %1").arg(arguments.output));
    return {};
}

} // namespace quarlo
