#include "TestSupport.h"

#include "platform/SystemClipboardImage.h"
#include "render/PngEncoder.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <atomic>
#include <gtest/gtest.h>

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
