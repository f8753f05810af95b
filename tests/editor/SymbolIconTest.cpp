#include "platform/SymbolIcon.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <algorithm>
#include <gtest/gtest.h>

using namespace quarlo;

namespace {

// Counts pixels that are drawn, and checks that every drawn pixel has the tint colour.
struct Coverage {
    int drawn = 0;
    bool allTinted = true;
};

Coverage coverage(const QIcon &icon, QColor tint, int size = 48) {
    const QImage image = icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
    Coverage result;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() < 128)
                continue;
            ++result.drawn;
            if (qAbs(c.red() - tint.red()) > 2 || qAbs(c.green() - tint.green()) > 2 ||
                qAbs(c.blue() - tint.blue()) > 2)
                result.allTinted = false;
        }
    }
    return result;
}

} // namespace

TEST(SymbolIcon, EverySymbolHasAFallbackPictureThatDraws) {
    const QStringList names = SymbolIcons::names();
    ASSERT_GE(names.size(), 40);
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(QFile::exists(SymbolIcons::fallbackPath(name)));
        const QIcon fallback(SymbolIcons::fallbackPath(name));
        const Coverage c = coverage(fallback, Qt::black);
        EXPECT_GT(c.drawn, 40); // a visible shape, not an empty or broken file
    }
}

TEST(SymbolIcon, NamesAreUnique) {
    QStringList names = SymbolIcons::names();
    const qsizetype count = names.size();
    names.removeDuplicates();
    EXPECT_EQ(names.size(), count);
}

TEST(SymbolIcon, SymbolsUsedAcrossTheProgramAreInTheTable) {
    // A sample from every subsystem: toolbar, panels, presets, toasts, tray, settings.
    for (const char *name : {"sidebar.left", "doc.on.doc", "dice.fill", "bird", "doc.on.clipboard.fill",
                             "window", "q.square.fill", "music.note", "gearshape", "record.circle"}) {
        EXPECT_TRUE(SymbolIcons::names().contains(QLatin1String(name))) << name;
    }
}

TEST(SymbolIcon, IsDrawnInTheRequestedColour) {
    for (QColor tint : {QColor(Qt::white), QColor(255, 0, 0), QColor(10, 200, 30)}) {
        const Coverage c = coverage(symbolIcon("plus.magnifyingglass", tint), tint);
        EXPECT_GT(c.drawn, 40);
        EXPECT_TRUE(c.allTinted);
    }
}

TEST(SymbolIcon, UnknownNameGivesANullIcon) {
    EXPECT_TRUE(symbolIcon("no.such.symbol").isNull());
    EXPECT_TRUE(SymbolIcons::themeName("no.such.symbol").isEmpty());
}

TEST(SymbolIcon, ThemeNamesAreFreedesktopStyle) {
    EXPECT_EQ(SymbolIcons::themeName("plus.magnifyingglass"), "zoom-in-symbolic");
    EXPECT_EQ(SymbolIcons::themeName("doc.on.doc"), "edit-copy-symbolic");
    EXPECT_TRUE(SymbolIcons::themeName("checkerboard.rectangle").isEmpty());
}

namespace {

// The box around the pixels of `image` with at least 40 % coverage, in device pixels.
QRect inkBox(const QImage &image) {
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) < 100)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The icon painted into a `logical`-point square at `ratio` device pixels per point.
QImage painted(const QIcon &icon, int logical, qreal ratio) {
    const int side = qRound(logical * ratio);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, QRect(0, 0, logical, logical));
    return image;
}

// The SVG itself rendered straight into `side` device pixels, aspect kept, centred.
QImage reference(const QString &path, int side) {
    QSvgRenderer renderer(path);
    QSizeF size = renderer.defaultSize();
    size.scale(side, side, Qt::KeepAspectRatio);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF((side - size.width()) / 2, (side - size.height()) / 2), size));
    return image;
}

} // namespace

// Every symbol drawn at 1, 1.5 and 2 device pixels per point covers the pixels its picture
// covers when rendered straight at that many pixels: whole, not a corner of it, and sharp, not a
// scaled-up 1x pixmap. The test program runs also with QT_SCALE_FACTOR 1.5 and 2 (see
// tests/CMakeLists.txt), where the application's own ratio differs from the painter's.
TEST(SymbolIcon, EverySymbolIsWholeAndSharpAtEveryScaleFactor) {
    int checked = 0;
    for (const QString &name : SymbolIcons::names()) {
        const QString theme = SymbolIcons::themeName(name);
        if (!theme.isEmpty() && QIcon::hasThemeIcon(theme))
            continue; // the desktop's picture, not ours
        SCOPED_TRACE(name.toStdString());
        const QIcon icon = symbolIcon(name, Qt::black);
        for (qreal ratio : {1.0, 1.5, 2.0}) {
            SCOPED_TRACE(ratio);
            const QImage image = painted(icon, 24, ratio);
            const QRect drawn = inkBox(image);
            const QRect expected = inkBox(reference(SymbolIcons::fallbackPath(name), image.width()));
            ASSERT_FALSE(expected.isEmpty());
            EXPECT_LE(std::abs(drawn.left() - expected.left()), 1);
            EXPECT_LE(std::abs(drawn.top() - expected.top()), 1);
            EXPECT_LE(std::abs(drawn.right() - expected.right()), 1);
            EXPECT_LE(std::abs(drawn.bottom() - expected.bottom()), 1);
            const QPixmap pixmap = icon.pixmap(QSize(24, 24), ratio);
            EXPECT_EQ(pixmap.size(), image.size());
            EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), ratio);
        }
        ++checked;
    }
    EXPECT_GT(checked, 10);
}

// The pixmap cache is keyed by what an icon draws: a new icon of another symbol that happens to
// get the memory of a dropped one draws its own shape.
TEST(SymbolIcon, ANewIconNeverDrawsTheCachedPixmapOfADroppedOne) {
    const QImage about = symbolIcon("info.circle", Qt::black).pixmap(QSize(16, 16)).toImage();
    for (int i = 0; i < 20; ++i) {
        { (void)symbolIcon("gearshape", Qt::black).pixmap(QSize(16, 16)); }
        EXPECT_EQ(symbolIcon("info.circle", Qt::black).pixmap(QSize(16, 16)).toImage(), about);
    }
}
