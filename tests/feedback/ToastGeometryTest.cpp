#include "feedback/ToastGeometry.h"
#include "feedback/ToastLayout.h"

#include <gtest/gtest.h>

using namespace quarlo;

TEST(ToastGeometry, CentredFiftyPointsBelowTheTopOfTheScreen) {
    struct Row {
        QRect screen;
        QSize toast;
        QRect expected;
    };
    const Row rows[] = {
        {QRect(0, 0, 1920, 1080), QSize(200, 40), QRect(860, 50, 200, 40)},
        {QRect(1920, 0, 1280, 1024), QSize(301, 41), QRect(1920 + 489, 50, 301, 41)},
        {QRect(-1440, -900, 1440, 900), QSize(100, 30), QRect(-1440 + 670, -850, 100, 30)},
    };
    for (const Row &row : rows)
        EXPECT_EQ(ToastGeometry::toastRect(row.screen, row.toast), row.expected) << row.screen.x();
}

TEST(ToastGeometry, ShadowMarginsGrowTheWindowAroundAFixedToast) {
    const QRect window =
        ToastGeometry::windowRect(QRect(0, 0, 1920, 1080), QSize(200, 40), QMargins(15, 10, 15, 20));
    EXPECT_EQ(window, QRect(845, 40, 230, 70));
}

TEST(ToastLayout, PlainToastPadsAndCentresItsRow) {
    const ToastLayout layout = plainToastLayout(QSize(16, 16), QSize(50, 20));
    EXPECT_EQ(layout.icon, QRect(16, 14, 16, 16));
    EXPECT_EQ(layout.message, QRect(16 + 16 + 10, 12, 50, 20));
    EXPECT_EQ(layout.size, QSize(16 + 16 + 10 + 50 + 16, 12 + 20 + 12));
    EXPECT_TRUE(layout.button.isNull());
}

TEST(ToastLayout, InteractiveToastPlacesTheEditButtonAfterTheMessage) {
    const ToastLayout layout =
        interactiveToastLayout(QSize(14, 14), QSize(60, 18), QSize(12, 12), QSize(24, 16));
    // Button: 10 + 12 + 6 + 24 + 10 wide, 6 + 16 + 6 high; it sets the row height of 28.
    EXPECT_EQ(layout.button, QRect(16 + 14 + 8 + 60 + 12, 10, 62, 28));
    EXPECT_EQ(layout.icon, QRect(16, 10 + 7, 14, 14));
    EXPECT_EQ(layout.message, QRect(16 + 14 + 8, 10 + 5, 60, 18));
    EXPECT_EQ(layout.buttonIcon, QRect(layout.button.left() + 10, 10 + 6 + 2, 12, 12));
    EXPECT_EQ(layout.buttonText, QRect(layout.button.left() + 10 + 12 + 6, 10 + 6, 24, 16));
    EXPECT_EQ(layout.size, QSize(layout.button.right() + 1 + 16, 10 + 28 + 10));
}
