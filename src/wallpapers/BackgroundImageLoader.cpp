#include "wallpapers/BackgroundImageLoader.h"

#include "wallpapers/DecodeLimits.h"
#include "wallpapers/EncodedSizeCheck.h"
#include "wallpapers/HeifDecoder.h"
#include "wallpapers/JpegDecoder.h"
#include "wallpapers/VideoFrameGrabber.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <cmath>
#include <functional>

namespace quarlo {

namespace {

// Only regular files are decoded: opening a pipe waits for a writer forever, a device never ends.
bool isPlainFile(const QString &path) {
    return QFileInfo(path).isFile();
}

std::optional<QImage> nonNull(QImage image) {
    if (image.isNull())
        return std::nullopt;
    return image;
}

// Qt 6.4 lets a reader allocate only 128 MiB, which a 45-megapixel photo already exceeds; the
// pixel cap at four bytes a pixel is the real bound.
constexpr int readerAllocationLimitMiB = int(maxDecodePixels * 4 / (1024 * 1024)) + 1;

std::optional<QImage> readWith(QImageReader &reader) {
    reader.setAutoTransform(true);
    reader.setAllocationLimit(readerAllocationLimitMiB);
    // The allocation limit bounds the decode; the header check refuses crafted sizes before any
    // decoder state is built, with the cap the other decoders use.
    const QSize declared = reader.size();
    if (declared.isValid() && !withinDecodeLimit(declared.width(), declared.height()))
        return std::nullopt;
    // Under the cap, a header may still declare far more than the file can hold. The reader's
    // own device is left alone: its decoder has already read past the header.
    QFile file(reader.fileName());
    if (declared.isValid() && file.open(QIODevice::ReadOnly) &&
        !declaredSizeFitsFile(reader.format(), file.read(64), declared, file.size()))
        return std::nullopt;
    return nonNull(reader.read());
}

// A JPEG file read by libjpeg directly, at 1/reduce(stored size) of its size; nothing when that
// reader declines it (Qt's reader then decides, with the same checks as below).
std::optional<QImage> fastJpeg(const QString &path, const std::function<int(QSize)> &reduce) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.peek(2) != QByteArrayView("\xff\xd8", 2))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    const std::optional<QSize> stored = JpegDecoder::size(bytes);
    if (!stored || !declaredSizeFitsFile("jpeg", bytes.left(64), *stored, bytes.size()))
        return std::nullopt;
    return JpegDecoder::decode(bytes, reduce(*stored));
}

int noReduction(QSize) {
    return 1;
}

} // namespace

bool isVideoPath(const QString &path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == u"mov" || suffix == u"mp4";
}

bool isHeifPath(const QString &path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == u"heic" || suffix == u"heif";
}

std::optional<QImage> loadImageFile(const QString &path) {
    if (!isPlainFile(path))
        return std::nullopt;
    if (isHeifPath(path))
        return decodeHeif(path);
    if (auto image = fastJpeg(path, noReduction))
        return image;
    QImageReader reader(path);
    return readWith(reader);
}

namespace {
// The largest JPEG reduction 1/d (d = 8, 4, 2) that divides the picture exactly and keeps it at
// least `minimum`; 1 for none. Exact division keeps Qt from scaling once more after the decoder.
int jpegReduction(QSize stored, QSize minimum) {
    for (int d : {8, 4, 2})
        if (stored.width() % d == 0 && stored.height() % d == 0 && stored.width() / d >= minimum.width() &&
            stored.height() / d >= minimum.height())
            return d;
    return 1;
}

std::optional<QImage> loadBackground(const QString &path, QSize minimumSize) {
    if (!isPlainFile(path))
        return std::nullopt;
    if (isHeifPath(path))
        return decodeHeif(path);
    // The image-source step: the decoder named by the extension, without guessing from content.
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (format == "jpg" || format == "jpeg") {
        const auto reduce = [&](QSize stored) {
            return minimumSize.isValid() ? jpegReduction(stored, minimumSize) : 1;
        };
        if (auto image = fastJpeg(path, reduce))
            return image;
    } else if (auto image = fastJpeg(path, noReduction)) {
        // A JPEG under another name (the default picture keeps its old PNG name): what the plain
        // load would give after the named decoder failed, without Qt's plugins for either.
        return image;
    }
    if (!format.isEmpty() && QImageReader::supportedImageFormats().contains(format)) {
        QImageReader strict(path, format);
        strict.setDecideFormatFromContent(false);
        strict.setAutoDetectImageFormat(false);
        // Content of another format under this extension (the default picture is a JPEG under
        // its old PNG name) goes straight to the plain load, without the decoder failing noisily.
        if (!strict.canRead())
            return loadImageFile(path);
        if (minimumSize.isValid() && (format == "jpg" || format == "jpeg") &&
            strict.supportsOption(QImageIOHandler::ScaledSize)) {
            const QSize stored = strict.size();
            // A turned picture's stored size is not its shown size; leave those at full size.
            const int d = stored.isValid() && strict.transformation() == QImageIOHandler::TransformationNone
                              ? jpegReduction(stored, minimumSize)
                              : 1;
            if (d > 1)
                strict.setScaledSize(stored / d);
        }
        if (auto image = readWith(strict))
            return image;
    }
    return loadImageFile(path);
}
} // namespace

std::optional<QImage> loadBackgroundImage(const QString &path) {
    return loadBackground(path, QSize());
}

std::optional<QImage> loadBackgroundImageAtLeast(const QString &path, QSize minimumSize) {
    return loadBackground(path, minimumSize);
}

std::optional<QImage> videoFrame(const QString &path, QSize maxSize) {
    VideoFrameGrabber grabber(path);
    if (!grabber.isOpen())
        return std::nullopt;
    if (auto frame = grabber.frameAt(1.0, maxSize))
        return frame;
    return grabber.frameAt(0.0, maxSize);
}

std::optional<QImage> loadBackgroundForURL(const QUrl &url, QSize minimumSize) {
    if (!url.isLocalFile())
        return std::nullopt;
    const QString path = url.toLocalFile();
    if (isVideoPath(path))
        return videoFrame(path);
    return loadBackground(path, minimumSize);
}

QSize fittedSizeFor(QSize source, QSize box) {
    if (source.isEmpty() || box.isEmpty())
        return {};
    const double a = double(source.width()) / source.height();
    double width = a > 1 ? box.width() : a * box.height();
    double height = a > 1 ? box.width() / a : box.height();
    if (width > box.width()) {
        width = box.width();
        height = box.width() / a;
    }
    if (height > box.height()) {
        width = a * box.height();
        height = box.height();
    }
    return QSize(std::max(1, int(std::lround(width))), std::max(1, int(std::lround(height))));
}

std::optional<QImage> resizedToFit(const QImage &image, QSize box) {
    const QSize size = fittedSizeFor(image.size(), box);
    if (size.isEmpty())
        return std::nullopt;
    // Qt scales 32-bit pictures by area averaging; any other format (a grey picture, as the
    // default background is) it takes through a painter at several times the cost, so such a
    // picture is widened to 32 bits first. A grey one comes back grey: its channels stay equal.
    const bool widened = image.depth() != 32 && !image.hasAlphaChannel();
    QImage source = widened ? image.convertToFormat(QImage::Format_RGB32) : image;
    source.setDevicePixelRatio(1);
    QImage fitted = source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (widened && image.format() == QImage::Format_Grayscale8)
        fitted = fitted.convertToFormat(QImage::Format_Grayscale8);
    return nonNull(fitted);
}

} // namespace quarlo
