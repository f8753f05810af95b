#include "platform/TrayMark.h"

#include <gtest/gtest.h>

using namespace quarlo;

// The mark reads on the panels seen on real desktops: trayer's and swaybar's near-black, Xfce's and
// GNOME's dark greys, and light panels up to white.
TEST(TrayMark, StandsOutFromDarkAndLightPanels) {
    for (const char *panel : {"#000000", "#1e1e1e", "#1f1f1f", "#2d2d2d", "#dedede", "#f6f5f4", "#ffffff"}) {
        SCOPED_TRACE(panel);
        EXPECT_GE(TrayMark::contrastRatio(TrayMark::fill, QColor(panel)), 3.0);
    }
    EXPECT_GE(TrayMark::contrastRatio(TrayMark::glyph, TrayMark::fill), 4.0);
}

TEST(TrayMark, ContrastRatioHasTheKnownEnds) {
    EXPECT_NEAR(TrayMark::contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(TrayMark::contrastRatio(Qt::white, Qt::black), 21.0, 1e-9);
    EXPECT_NEAR(TrayMark::contrastRatio(QColor("#777777"), QColor("#777777")), 1.0, 1e-9);
}

// At every size the square is mostly filled with the blue and the glyph is there in light pixels.
TEST(TrayMark, IsDrawnAtEveryTraySize) {
    for (int size : {16, 22, 24, 32, 48, 256}) {
        SCOPED_TRACE(size);
        const QImage image = TrayMark::render(size).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(size, size));
        int blue = 0, light = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() < 250)
                    continue;
                if (qAbs(c.red() - TrayMark::fill.red()) < 8 && qAbs(c.blue() - TrayMark::fill.blue()) < 8)
                    ++blue;
                else if (c.lightness() > 200)
                    ++light;
            }
        }
        EXPECT_GT(blue, size * size / 3);
        EXPECT_GT(light, size * size / 20);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "the corners are rounded off";
    }
}

TEST(TrayMark, MenuOpensBesideThePanelAndStaysOnTheScreen) {
    const QRect screen(0, 0, 1920, 1080);
    const QSize menu(180, 120);
    struct Case {
        const char *what;
        QRect icon;
        QRect available;
        QPoint expected;
    };
    const Case cases[] = {
        // trayer at the top right: below the 32-px panel, pulled left to fit the screen
        {"top right", QRect(1880, 4, 24, 24), QRect(0, 32, 1920, 1048), QPoint(1740, 32)},
        {"top left", QRect(10, 0, 24, 24), QRect(0, 24, 1920, 1056), QPoint(10, 24)},
        {"bottom", QRect(900, 1050, 24, 24), QRect(0, 0, 1920, 1044), QPoint(900, 924)},
        {"left", QRect(4, 500, 24, 24), QRect(32, 0, 1888, 1080), QPoint(32, 500)},
        {"right", QRect(1892, 500, 24, 24), QRect(0, 0, 1888, 1080), QPoint(1708, 500)},
        {"right, near the bottom", QRect(1892, 1000, 24, 24), QRect(0, 0, 1888, 1080), QPoint(1708, 960)},
        // no panel reserved: just beside the icon
        {"top, no strut", QRect(100, 0, 24, 24), QRect(0, 0, 1920, 1080), QPoint(100, 24)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<QPoint> at = TrayMark::menuPosition(c.icon, menu, screen, c.available);
        ASSERT_TRUE(at);
        EXPECT_EQ(*at, c.expected);
        EXPECT_FALSE(QRect(*at, menu).intersects(c.icon)) << "the menu never covers the icon";
    }
    // A second monitor to the right: the menu stays on it.
    const QRect right(1920, 0, 1280, 1024);
    EXPECT_EQ(TrayMark::menuPosition(QRect(3170, 2, 24, 24), menu, right, QRect(1920, 28, 1280, 996)),
              QPoint(3020, 28));
    EXPECT_FALSE(TrayMark::menuPosition(QRect(), menu, screen, screen));
}
