#include "TestSupport.h"

#include "platform/SystemClipboardImage.h"
#include "render/PngEncoder.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QProcess>
#include <QPromise>
#include <QStandardPaths>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

using namespace quarlo;

TEST(SystemClipboardImage, OffersThePngBytesEncodedOnceAndTheImageInProcess) {
    QImage picture(64, 48, QImage::Format_ARGB32);
    picture.fill(QColor(10, 200, 30));
    picture.setPixelColor(5, 7, Qt::red);
    std::atomic<int> encodings = 0;
    SystemClipboardImage clipboard([&](const QImage &image) {
        ++encodings;
        return encodePng(image);
    });
    ASSERT_TRUE(clipboard.publish(picture));

    const QMimeData *content = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(content->hasImage());
    // Other programs are offered the PNG alone: no type that Qt would encode per paste.
    EXPECT_EQ(content->formats(), QStringList{QStringLiteral("image/png")});

    for (int paste = 0; paste < 3; ++paste) {
        QByteArray png = content->data(QStringLiteral("image/png"));
        QBuffer buffer(&png);
        QImageReader reader(&buffer, "png");
        const QImage decoded = reader.read();
        ASSERT_EQ(decoded.size(), picture.size());
        EXPECT_EQ(decoded.pixelColor(5, 7), QColor(Qt::red));
        EXPECT_EQ(decoded.pixelColor(0, 0), QColor(10, 200, 30));
    }
    EXPECT_EQ(encodings.load(), 1);
    EXPECT_EQ(qvariant_cast<QImage>(content->imageData()).size(), picture.size());
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), picture.size());
}

TEST(SystemClipboardImage, ANullPictureLeavesTheClipboardAsItWas) {
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    SystemClipboardImage clipboard([](const QImage &image) { return encodePng(image); });
    EXPECT_FALSE(clipboard.publish(QImage()));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
}

TEST(SystemClipboardImage, TheImageReadInProcessIsThePictureItselfThoughOnlyThePngIsKept) {
    // An export's edge: premultiplied, with pixels of every opacity, at two pixels per point.
    QImage picture(256, 64, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixelColor(x, y, QColor(x, (x * 7 + y) % 256, 255 - x, x));
    picture.setDevicePixelRatio(2);
    SystemClipboardImage clipboard([](const QImage &image) { return encodePng(image); });
    ASSERT_TRUE(clipboard.publish(picture));

    const QImage pasted = QGuiApplication::clipboard()->image();
    EXPECT_EQ(pasted.format(), picture.format());
    EXPECT_EQ(pasted.devicePixelRatio(), 2);
    EXPECT_EQ(pasted, picture);
}

namespace {

// A picture with detail in every row, so a PNG cut short would not decode to it.
QImage patterned(int width, int height) {
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixelColor(x, y, QColor((x * 3) % 256, (y * 5) % 256, (x + y) % 256));
    picture.setDevicePixelRatio(2);
    return picture;
}

// A picture that is still being made: given to the clipboard now, finished `delayMs` later on
// another thread.
struct LatePicture {
    QPromise<QImage> promise;
    std::thread maker;

    QFuture<QImage> start(const QImage &picture, int delayMs) {
        promise.start();
        QFuture<QImage> future = promise.future();
        maker = std::thread([this, picture, delayMs] {
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            promise.addResult(picture);
            promise.finish();
        });
        return future;
    }
    ~LatePicture() {
        if (maker.joinable())
            maker.join();
    }
};

} // namespace

TEST(SystemClipboardImage, TakesTheClipboardBeforeThePictureIsMadeAndAReadWaitsForAllOfIt) {
    const QImage picture = patterned(640, 400);
    SystemClipboardImage clipboard([](const QImage &image) { return encodePng(image); });
    LatePicture late;
    clipboard.publishWhenReady(late.start(picture, 200));

    const QMimeData *content = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->formats(), QStringList{QStringLiteral("image/png")});
    const QByteArray png = content->data(QStringLiteral("image/png"));
    EXPECT_EQ(png, encodePng(picture));
    EXPECT_EQ(QGuiApplication::clipboard()->image(), picture);
}

TEST(SystemClipboardImage, APictureThatCameOutNullLeavesNothingToPaste) {
    SystemClipboardImage clipboard([](const QImage &image) { return encodePng(image); });
    clipboard.publishWhenReady(QtFuture::makeReadyFuture(QImage()));
    const QMimeData *content = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(content->data(QStringLiteral("image/png")).isEmpty());
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
}

// Another program's paste through the X server while the picture is still being made: the answer
// comes once it is encoded, and it is the whole picture. Needs the xcb platform and xclip; CTest
// runs it on a private Xvfb (ClipboardImageOnXvfb).
TEST(SystemClipboardImageOnServer, AnotherProgramsPasteDuringTheEncodingGetsTheWholePicture) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the xcb platform";
    const QString xclip = QStandardPaths::findExecutable(QStringLiteral("xclip"));
    if (xclip.isEmpty())
        GTEST_SKIP() << "needs xclip";
    const QImage picture = patterned(2400, 1500);
    SystemClipboardImage clipboard([](const QImage &image) { return encodePng(image); });
    LatePicture late;
    clipboard.publishWhenReady(late.start(picture, 400));

    QProcess paste;
    paste.start(xclip, {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"),
                        QStringLiteral("image/png"), QStringLiteral("-o")});
    ASSERT_TRUE(paste.waitForStarted());
    QByteArray received;
    QObject::connect(&paste, &QProcess::readyReadStandardOutput,
                     [&] { received += paste.readAllStandardOutput(); });
    // The event loop serves the request once the picture is there.
    ASSERT_TRUE(test::waitUntil([&] { return paste.state() == QProcess::NotRunning; }, 20000));
    received += paste.readAllStandardOutput();
    EXPECT_EQ(paste.exitCode(), 0) << paste.readAllStandardError().toStdString();
    EXPECT_EQ(received, encodePng(picture));
    const QImage pasted = QImage::fromData(received, "PNG");
    ASSERT_EQ(pasted.size(), picture.size());
    EXPECT_EQ(pasted.pixelColor(2399, 1499), picture.pixelColor(2399, 1499));
}
