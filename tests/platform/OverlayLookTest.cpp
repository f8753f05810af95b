#include "platform/OverlayLook.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <vector>

using namespace quarlo;

namespace {

const QSize bounds(320, 200);

OverlayLook crosshairAt(QPoint at) {
    OverlayLook look;
    look.bounds = bounds;
    look.crosshair = at;
    return look;
}

OverlayLook litWith(QRect lit, QRect label = {}, QString text = {}, QColor frame = Qt::white) {
    OverlayLook look;
    look.bounds = bounds;
    look.lit = lit;
    look.frame = frame;
    look.label = label;
    look.labelText = std::move(text);
    return look;
}

QImage noise() {
    QImage image(bounds, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = 0xff000000u | (random.generate() & 0xffffffu);
    }
    return image;
}

QImage painted(const OverlayLook &look, const QImage &picture) {
    QImage canvas(bounds, QImage::Format_RGB32);
    QPainter painter(&canvas);
    look.paint(painter, picture, QRect(QPoint(), bounds), QFont());
    return canvas;
}

struct Row {
    const char *what;
    OverlayLook before, after;
    QRegion expected;
};

QRegion lines(QPoint at) {
    return QRegion(0, at.y(), bounds.width(), 1) + QRegion(at.x(), 0, 1, bounds.height());
}

QRegion ring(QRect r) {
    return QRegion(r) - QRegion(r.adjusted(1, 1, -1, -1));
}

std::vector<Row> rows() {
    const QRect a(40, 30, 100, 60), grown(40, 30, 120, 70);
    const QRect label(100, 95, 50, 20), movedLabel(120, 105, 50, 20);
    return {
        {"the same state", litWith(a, label, "100 × 60"), litWith(a, label, "100 × 60"), {}},
        {"a crosshair move", crosshairAt({10, 20}), crosshairAt({12, 25}), lines({10, 20}) + lines({12, 25})},
        {"the crosshair goes", crosshairAt({10, 20}), litWith({}), lines({10, 20})},
        {"a grown selection", litWith(a, label, "100 × 60"), litWith(grown, movedLabel, "120 × 70"),
         (QRegion(grown) - a) + ring(a) + ring(grown) + label + movedLabel},
        {"a shrunk selection", litWith(grown, movedLabel, "120 × 70"), litWith(a, label, "100 × 60"),
         (QRegion(grown) - a) + ring(a) + ring(grown) + label + movedLabel},
        {"only the frame's colour", litWith(a), litWith(a, {}, {}, QColor(64, 156, 255)), ring(a)},
        {"another size", crosshairAt({1, 1}),
         [] {
             OverlayLook look = crosshairAt({1, 1});
             look.bounds = QSize(100, 100);
             return look;
         }(),
         QRegion(0, 0, 100, 100)},
        {"a selection reaching off the overlay", litWith({300, 180, 40, 40}), litWith({310, 190, 40, 40}),
         (QRegion(300, 180, 20, 20) - QRegion(310, 190, 10, 10)) + QRegion(300, 180, 20, 1) +
             QRegion(300, 180, 1, 20) + QRegion(310, 190, 10, 1) + QRegion(310, 190, 1, 10)},
    };
}

} // namespace

TEST(OverlayLook, ChangedHoldsWhatDiffersAndNoMore) {
    for (const Row &row : rows())
        EXPECT_EQ(OverlayLook::changed(row.before, row.after), row.expected) << row.what;
}

// Every pixel that the two states paint differently lies in the changed region.
TEST(OverlayLook, ChangedCoversEveryRepaintedPixel) {
    const QImage picture = noise();
    for (const Row &row : rows()) {
        if (row.before.bounds != row.after.bounds)
            continue;
        const QImage before = painted(row.before, picture);
        const QImage after = painted(row.after, picture);
        const QRegion changed = OverlayLook::changed(row.before, row.after);
        int outside = 0;
        for (int y = 0; y < bounds.height(); ++y) {
            for (int x = 0; x < bounds.width(); ++x) {
                if (before.pixel(x, y) != after.pixel(x, y) && !changed.contains(QPoint(x, y)))
                    ++outside;
            }
        }
        EXPECT_EQ(outside, 0) << row.what;
    }
}

// Painting a region piece by piece gives the pixels a whole repaint gives.
TEST(OverlayLook, APartialRepaintMatchesAWholeOne) {
    const QImage picture = noise();
    const OverlayLook before = litWith({40, 30, 100, 60}, {100, 95, 50, 20}, QStringLiteral("100 × 60"));
    const OverlayLook after = litWith({40, 30, 120, 70}, {120, 105, 50, 20}, QStringLiteral("120 × 70"));
    QImage canvas = painted(before, picture);
    QPainter painter(&canvas);
    after.paint(painter, picture, OverlayLook::changed(before, after), QFont());
    painter.end();
    EXPECT_EQ(canvas, painted(after, picture));
}

TEST(OverlayLook, TheFootprintIsWhatDiffersFromThePlainDimmedPicture) {
    const QImage picture = noise();
    OverlayLook plain;
    plain.bounds = bounds;
    const QImage dimmed = painted(plain, picture);
    for (const OverlayLook &look :
         {crosshairAt({50, 60}), litWith({40, 30, 100, 60}, {100, 95, 50, 20}, "x")}) {
        const QImage shown = painted(look, picture);
        const QRegion footprint = look.footprint();
        for (int y = 0; y < bounds.height(); ++y) {
            for (int x = 0; x < bounds.width(); ++x) {
                if (shown.pixel(x, y) != dimmed.pixel(x, y)) {
                    ASSERT_TRUE(footprint.contains(QPoint(x, y))) << x << "," << y;
                }
            }
        }
        EXPECT_TRUE(look.marks().subtracted(footprint).isEmpty());
    }
}
