// The opaque toast window (no compositor, as offscreen): its 1-bit mask keeps only pixels the
// card paints, so the black beneath never shows at the rounded corners.
#include "TestSupport.h"
#include "feedback/InteractiveToastView.h"
#include "feedback/ToastView.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <gtest/gtest.h>
#include <memory>

using namespace quarlo;

namespace {

TEST(ToastWindow, MaskKeepsOnlyPixelsTheCardPaints) {
    std::unique_ptr<ToastWindow> toasts[] = {
        std::make_unique<ToastView>(QStringLiteral("Copied"), QStringLiteral("doc.on.clipboard.fill")),
        std::make_unique<InteractiveToastView>(QStringLiteral("Copied"),
                                               QStringLiteral("doc.on.clipboard.fill"), [] {})};
    for (const std::unique_ptr<ToastWindow> &toast : toasts) {
        toast->present(QGuiApplication::primaryScreen(), 1);
        ASSERT_TRUE(test::waitUntil([&] { return toast->fadeOpacity() == 1; }));
        const QImage painted = toast->grab().toImage();
        const QRegion mask = toast->mask();
        ASSERT_FALSE(mask.isEmpty());
        const int w = painted.width();
        const int h = painted.height();
        // The straight edges are kept whole, the very corners cut.
        EXPECT_TRUE(mask.contains(QPoint(w / 2, 0)));
        EXPECT_TRUE(mask.contains(QPoint(w / 2, h - 1)));
        EXPECT_TRUE(mask.contains(QPoint(0, h / 2)));
        EXPECT_TRUE(mask.contains(QPoint(w - 1, h / 2)));
        for (const QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
            EXPECT_FALSE(mask.contains(corner));
        // The card is a dark grey with white on it; anything near black inside the mask is the
        // window's own background showing through a partly covered pixel.
        int dark = 0;
        for (const QRect &rect : mask) {
            for (int y = rect.top(); y <= rect.bottom(); ++y) {
                for (int x = rect.left(); x <= rect.right(); ++x) {
                    if (qGray(painted.pixel(x, y)) < 30)
                        ++dark;
                }
            }
        }
        EXPECT_EQ(dark, 0) << toast->windowTitle().toStdString();
        toast->closeNow();
    }
}

} // namespace
