#include "render/ScaledSampler.h"
#include "render/BackgroundLayer.h"
#include "render/CanvasClip.h"
#include "render/CanvasCompositor.h"
#include "render/ColorAdjustments.h"
#include "render/ImageBuffers.h"
#include "render/ImageReduction.h"
#include "render/ScreenshotLayer.h"
#include "render/StripPainter.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QUrl>
#include <cmath>
#include <gtest/gtest.h>

using namespace quarlo;

namespace {

QImage noisePicture(QSize size, QImage::Format format, quint32 seed) {
    QRandomGenerator random(seed);
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        auto *row = reinterpret_cast<quint32 *>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const quint32 a = format == QImage::Format_ARGB32_Premultiplied ? random.bounded(256) : 255;
            const auto channel = [&] { return quint32(random.bounded(int(a) + 1)); };
            row[x] = a << 24 | channel() << 16 | channel() << 8 | channel();
        }
    }
    if (format == QImage::Format_Grayscale8)
        return picture.convertToFormat(QImage::Format_Grayscale8);
    return format == QImage::Format_ARGB32_Premultiplied ? picture : picture.convertToFormat(format);
}

// The picture as the painter draws it, widened to a 32-bit format as the compositor always did.
QImage widened(const QImage &picture) {
    return picture.format() == QImage::Format_Grayscale8 ? picture.convertToFormat(QImage::Format_RGB32)
                                                         : picture;
}

int differingPixels(const QImage &a, const QImage &b, const QRect &area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

} // namespace

TEST(ScaledSampler, DrawsAPictureAsThePainterDoes) {
    // Pictures drawn enlarged along x (any way along y) onto strips of a canvas wider than the
    // engine's 2048-pixel blocks, at odd offsets, partly beyond its edges.
    struct Case {
        QSize picture;
        QRectF target;
        int origin; // the strip's first row
    };
    const Case cases[] = {
        {{97, 61}, {0, -13.37, 2600, 1640.9}, 0},
        {{97, 61}, {-7.25, 0.5, 2611.5, 1603.1}, 1200},
        {{300, 20}, {-0.4, -3.3, 2300, 60}, 7},
        {{40, 300}, {-2.9, 0, 2099, 120.6}, 33},
        {{64, 64}, {-1.0 / 3, -1.0 / 7, 2180, 2180}, 601},
    };
    const QImage::Format formats[] = {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied,
                                      QImage::Format_Grayscale8};
    for (const Case &c : cases) {
        for (const QImage::Format format : formats) {
            const QImage picture = noisePicture(c.picture, format, quint32(c.origin + c.picture.width()));
            const QSize strip(2400, 90);
            QImage painted(strip, QImage::Format_ARGB32_Premultiplied);
            painted.fill(Qt::transparent);
            {
                QPainter p(&painted);
                p.translate(0, -c.origin);
                p.setRenderHint(QPainter::SmoothPixmapTransform);
                p.drawImage(c.target, widened(picture));
            }
            QTransform toStrip;
            toStrip.translate(0, -c.origin);
            toStrip.translate(c.target.x(), c.target.y());
            toStrip.scale(c.target.width() / picture.width(), c.target.height() / picture.height());
            const auto sampler = ScaledSampler::make(picture, toStrip, ScaledSampler::Edges::clamped, 0,
                                                     strip.width(), strip.height());
            ASSERT_TRUE(sampler.has_value()) << c.picture.width();
            QImage sampled(strip, QImage::Format_ARGB32_Premultiplied);
            sampled.fill(Qt::transparent);
            for (int y = 0; y < strip.height(); ++y) {
                // In pieces, as a caller skipping hidden pixels asks for them.
                auto *row = reinterpret_cast<quint32 *>(sampled.scanLine(y));
                sampler->sampleRow(row, y, 0, 1500);
                sampler->sampleRow(row, y, 1500, strip.width());
            }
            // The painter draws the pixels whose centres the target covers.
            const QRectF onStrip = c.target.translated(0, -c.origin);
            const QRect drawn =
                QRect(QPoint(0, 0), strip) &
                QRect(QPoint(int(std::ceil(onStrip.left() - 0.5)), int(std::ceil(onStrip.top() - 0.5))),
                      QPoint(int(std::ceil(onStrip.right() - 0.5)) - 1,
                             int(std::ceil(onStrip.bottom() - 0.5)) - 1));
            EXPECT_EQ(differingPixels(painted, sampled, drawn), 0)
                << c.picture.width() << "x" << c.picture.height() << " format " << format;
        }
    }
    // A reduction along x takes another path of the painter's: not reproduced.
    EXPECT_FALSE(ScaledSampler::make(noisePicture({500, 50}, QImage::Format_RGB32, 1),
                                     QTransform::fromScale(0.9, 2), ScaledSampler::Edges::clamped, 0, 400, 10)
                     .has_value());
    // Nor a turn, nor a mere move (which the painter makes by whole pixels).
    for (const QTransform &other : {QTransform().rotate(10), QTransform::fromTranslate(3.5, 0.25)})
        EXPECT_FALSE(ScaledSampler::make(noisePicture({50, 50}, QImage::Format_RGB32, 1), other,
                                         ScaledSampler::Edges::clamped, 0, 40, 10)
                         .has_value());
}

TEST(ScaledSampler, FillsWithATextureBrushAsThePainterDoesWhereverItsSpansStart) {
    // A capture filled antialiased with a transformed brush, as the screenshot layer is; compared
    // inside, where the coverage is full.
    struct Case {
        double scale;
        QPointF at;
        bool cutAnywhere; // whether the steps are exact in 16.16
    };
    const Case cases[] = {{2, {160, -40}, true},
                          {2, {37.5, -11}, true},
                          {4, {3, 5}, true},
                          {1.25, {-4, 2}, false},
                          {1.7, {12, 9}, false}};
    const QImage capture = edgeExtendedImage(noisePicture({300, 200}, QImage::Format_RGB32, 5), 2);
    for (const Case &c : cases) {
        for (const int origin : {0, 113}) {
            const QSize strip(1300, 100);
            const QTransform layer =
                QTransform::fromScale(c.scale, c.scale) * QTransform::fromTranslate(c.at.x(), c.at.y());
            const QTransform brushTransform = QTransform::fromTranslate(-2, -2);
            const QRectF shape(0, 0, 300, 200);
            const QRect inside = (layer * QTransform::fromTranslate(0, -origin))
                                     .mapRect(shape)
                                     .toAlignedRect()
                                     .adjusted(2, 2, -2, -2) &
                                 QRect(QPoint(0, 0), strip);
            const auto paint = [&](const QRegion &clip) {
                QImage image(strip, QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::transparent);
                QPainter p(&image);
                p.translate(0, -origin);
                if (!clip.isEmpty())
                    p.setClipRegion(clip.translated(0, origin));
                p.setRenderHint(QPainter::Antialiasing);
                p.setRenderHint(QPainter::SmoothPixmapTransform);
                p.setWorldTransform(layer * p.worldTransform());
                QBrush brush(capture);
                brush.setTransform(brushTransform);
                p.setPen(Qt::NoPen);
                p.fillRect(shape, brush);
                return image;
            };
            const QImage painted = paint(QRegion());
            const auto sampler = ScaledSampler::makeCutAnywhere(
                capture, brushTransform * (layer * QTransform::fromTranslate(0, -origin)),
                ScaledSampler::Edges::repeated, inside.left(), inside.right() + 1, strip.height());
            EXPECT_EQ(sampler.has_value(), c.cutAnywhere) << c.scale;
            if (!sampler)
                continue;
            QImage sampled(strip, QImage::Format_ARGB32_Premultiplied);
            sampled.fill(Qt::transparent);
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                sampler->sampleRow(reinterpret_cast<quint32 *>(sampled.scanLine(y)), y, inside.left(),
                                   inside.right() + 1);
            EXPECT_EQ(differingPixels(painted, sampled, inside), 0) << c.scale << " at " << origin;
            // Where the steps are exact, spans cut by a clip give the same pixels outside the cut.
            const QImage cut =
                paint(QRegion(QRect(QPoint(0, 0), strip)) - QRect(inside.left() + 301, 0, 77, 60));
            EXPECT_EQ(differingPixels(painted, cut, QRect(0, 0, 1300, 100)) -
                          differingPixels(painted, cut, QRect(inside.left() + 301, 0, 77, 60)),
                      0);
        }
    }
}

namespace {

// The export as the compositor painted it with QPainter alone: the picture widened and drawn
// whole, the capture layer over it, the corner clip.
QImage paintedExport(const CanvasInput &input, QSize pixels) {
    QImage canvas = clearedImage(pixels);
    const ScreenshotStyleConfig &config = input.config;
    if (input.backgroundImage) {
        const QRectF target = aspectFillRect(QSizeF(input.backgroundImage->size()), QSizeF(pixels));
        const QSize size(std::max(1, int(std::lround(target.width()))),
                         std::max(1, int(std::lround(target.height()))));
        QImage drawn = *input.backgroundImage;
        if (size.width() < drawn.width() || size.height() < drawn.height())
            drawn = reducedImage(drawn, size);
        drawn = convertedImage(drawn, drawn.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32);
        paintInStrips(canvas, [&](QPainter &p, int, int) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(target, drawn);
        });
        const ColorAdjustment adjustment =
            colorAdjustmentFromPercent(config.gradientConfig.saturation, config.gradientConfig.brightness);
        adjustColors(canvas, adjustment.saturation, adjustment.brightness);
    }
    const ScreenshotLayerPlan plan = planScreenshotLayer(input);
    const QImage shot = convertedImage(input.screenshot, input.screenshot.hasAlphaChannel()
                                                             ? QImage::Format_ARGB32_Premultiplied
                                                             : QImage::Format_RGB32);
    const QImage texture = edgeExtendedImage(shot, screenshotTexturePad);
    paintInStrips(canvas,
                  [&](QPainter &p, int, int) { paintScreenshotLayer(p, plan, texture, GlassBackdrop()); });
    clipToRoundedCanvas(canvas, input.canvasCornerRadius * input.deviceScale);
    return canvas;
}

} // namespace

TEST(ScaledSampler, ExportsArePaintedAsBefore) {
    // The default background (a grey photograph), as decoded and made small.
    const QImage defaultPicture =
        QImage(QStringLiteral(QUARLO_SOURCE_RESOURCES
                              "/public/Black and White Gradient Macbook Wallpaper_Texture.png"))
            .convertToFormat(QImage::Format_Grayscale8);
    const QImage realPicture = defaultPicture.scaled(300, 200);
    ASSERT_FALSE(realPicture.isNull());
    struct Case {
        const char *name;
        QSize capture;
        QImage::Format captureFormat;
        QImage picture;
        double deviceScale;
        std::function<void(ScreenshotStyleConfig &)> style;
    };
    const auto none = [](ScreenshotStyleConfig &) {};
    const Case cases[] = {
        {"the default style on a screenful", {1920, 1080}, QImage::Format_RGB32, defaultPicture, 2, none},
        {"grey picture enlarged",
         {333, 211},
         QImage::Format_RGB32,
         realPicture.convertToFormat(QImage::Format_Grayscale8),
         2,
         none},
        {"colour picture",
         {320, 180},
         QImage::Format_RGB32,
         noisePicture({150, 90}, QImage::Format_RGB32, 3),
         2,
         none},
        {"translucent picture",
         {201, 99},
         QImage::Format_RGB32,
         noisePicture({90, 70}, QImage::Format_ARGB32_Premultiplied, 4),
         2,
         none},
        {"picture reduced",
         {120, 80},
         QImage::Format_RGB32,
         noisePicture({900, 700}, QImage::Format_RGB32, 6),
         2,
         none},
        {"capture with alpha",
         {150, 100},
         QImage::Format_ARGB32_Premultiplied,
         realPicture.convertToFormat(QImage::Format_Grayscale8),
         2,
         none},
        {"one and a half", {260, 140}, QImage::Format_RGB32, realPicture, 1.5, none},
        {"border, square corners, saturated",
         {240, 160},
         QImage::Format_RGB32,
         realPicture,
         2,
         [](ScreenshotStyleConfig &s) {
             s.mockupStyle = MockupStyle::border;
             s.borderRadius = 0;
             s.gradientConfig.saturation = 140;
         }},
        {"scaled and moved off the edge",
         {300, 200},
         QImage::Format_RGB32,
         realPicture,
         2,
         [](ScreenshotStyleConfig &s) {
             s.scale = 0.8;
             s.screenshotOffset = {-120, 35.5};
         }},
        {"large and moved",
         {300, 200},
         QImage::Format_RGB32,
         realPicture,
         2,
         [](ScreenshotStyleConfig &s) {
             s.scale = 1.5;
             s.screenshotOffset = {17.25, -9};
         }},
        {"turned",
         {300, 200},
         QImage::Format_RGB32,
         realPicture,
         2,
         [](ScreenshotStyleConfig &s) { s.rotation = 7; }},
    };
    for (const Case &c : cases) {
        CanvasInput input;
        input.screenshot = noisePicture(c.capture, c.captureFormat, 9);
        input.config.backgroundType = BackgroundType::image;
        input.config.backgroundImageURL = QUrl::fromLocalFile(QStringLiteral("/tmp/picture.png"));
        input.config.padding = 40;
        c.style(input.config);
        input.backgroundImage = c.picture;
        input.isRendering = true;
        input.deviceScale = c.deviceScale;
        const QImage exported = CanvasCompositor::composeOnce(input);
        ASSERT_FALSE(exported.isNull()) << c.name;
        EXPECT_EQ(exported, paintedExport(input, exported.size())) << c.name;
        // The editor's drawing, which keeps the whole background, is the same picture too.
        CanvasCompositor compositor;
        EXPECT_EQ(compositor.compose(input), exported) << c.name;
    }
}
