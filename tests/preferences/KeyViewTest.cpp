// Key caps: the modifier signs read alike, whatever the font makes of them.
#include "preferences/KeyView.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace quarlo;

namespace {

struct Ink {
    QRect bounds;
    int pixels = 0;
};

// Where the sign on the cap differs from a blank cap.
Ink inkOf(const QString &text) {
    KeyView blank(QString{});
    KeyView cap(text);
    const QImage empty = blank.grab().toImage();
    const QImage drawn = cap.grab().toImage();
    Ink ink;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (std::abs(drawn.pixelColor(x, y).lightness() - empty.pixelColor(x, y).lightness()) > 60) {
                ink.bounds |= QRect(x, y, 1, 1);
                ++ink.pixels;
            }
        }
    }
    return ink;
}

TEST(KeyView, ControlSignIsAsLargeAndHeavyAsTheOtherModifiers) {
    const Ink control = inkOf(QStringLiteral("⌃"));
    ASSERT_GT(control.pixels, 0);
    for (const QString &other : {QStringLiteral("⇧"), QStringLiteral("⌥")}) {
        const Ink ink = inkOf(other);
        SCOPED_TRACE(other.toStdString());
        ASSERT_GT(ink.pixels, 0);
        EXPECT_GE(control.bounds.width(), ink.bounds.width() * 6 / 10);
        EXPECT_GE(control.pixels, ink.pixels / 2);
    }
    // Centred on the cap like the others.
    const QPoint centre = QRect(0, 0, KeyView::side, KeyView::side).center();
    EXPECT_LE(std::abs(control.bounds.center().x() - centre.x()), 2);
    EXPECT_LE(std::abs(control.bounds.center().y() - centre.y()), 4);
}

} // namespace
