// quarlo-render draws the background while it decodes the capture; its export must still be the
// renderer's picture, pixel for pixel.
#include "TestSupport.h"
#include "render/ScreenshotRenderer.h"
#include "wallpapers/BackgroundImageLoader.h"

#include <QColorSpace>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QUrl>
#include <gtest/gtest.h>

using namespace quarlo;

TEST(RenderTool, ExportEqualsTheRenderersPicture) {
    test::ScratchDir dir;
    QImage shot(300, 200, QImage::Format_RGB32);
    shot.fill(QColor(30, 120, 200));
    QPainter(&shot).fillRect(20, 20, 100, 60, Qt::white);
    ASSERT_TRUE(shot.save(dir.file(QStringLiteral("shot.png")), "PNG"));
    QImage picture(800, 480, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(0, 0, 400, 480, QColor(200, 60, 40));
    painter.fillRect(400, 0, 400, 480, QColor(40, 160, 90));
    painter.end();
    ASSERT_TRUE(picture.save(dir.file(QStringLiteral("wall.jpg")), "JPEG", 90));

    struct Case {
        const char *style;
        double blur;
    };
    for (const Case c : {Case{"gradient", 0}, Case{"image", 20}, Case{"image", 3}}) {
        SCOPED_TRACE(c.style);
        ScreenshotStyleConfig style;
        style.backgroundType =
            c.style == std::string("gradient") ? BackgroundType::gradient : BackgroundType::image;
        style.backgroundImageURL = QUrl::fromLocalFile(dir.file(QStringLiteral("wall.jpg")));
        style.gradientConfig.blurAmount = c.blur;
        style.gradientConfig.saturation = 150;
        test::writeAll(dir.file(QStringLiteral("style.json")),
                       QStringLiteral(R"({"backgroundType": "%1", "backgroundImageURL": "wall.jpg",
                                          "gradientConfig": {"blurAmount": %2, "saturation": 150}})")
                           .arg(QString::fromUtf8(c.style))
                           .arg(c.blur)
                           .toUtf8());
        QProcess tool;
        tool.start(QStringLiteral(QUARLO_BIN_DIR "/quarlo-render"),
                   {QStringLiteral("--style"), dir.file(QStringLiteral("style.json")),
                    dir.file(QStringLiteral("shot.png")), dir.file(QStringLiteral("out.png"))});
        ASSERT_TRUE(tool.waitForFinished(60000));
        ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();

        const QImage shot(dir.file(QStringLiteral("shot.png")));
        const auto expected =
            ScreenshotRenderer(
                shot, style,
                loadBackgroundForURL(*style.backgroundImageURL, ScreenshotRenderer::backgroundSizeNeeded(
                                                                    style, shot.deviceIndependentSize())))
                .render();
        ASSERT_TRUE(expected.has_value());
        QImage written(dir.file(QStringLiteral("out.png")));
        ASSERT_EQ(written.size(), expected->size());
        // The file is marked sRGB, which the comparison would count; the pixels must be equal.
        EXPECT_EQ(written.colorSpace(), QColorSpace(QColorSpace::SRgb));
        written.setColorSpace(QColorSpace());
        EXPECT_TRUE(written.convertToFormat(QImage::Format_ARGB32) ==
                    expected->convertToFormat(QImage::Format_ARGB32));
    }
}
