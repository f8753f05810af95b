#include "render/ImageReduction.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace quarlo;

// A grey picture takes its own one-channel path; it must give exactly what its RGB32 copy gives.
TEST(ImageReduction, GreyPictureReducesExactlyAsItsColourCopy) {
    QImage grey(301, 203, QImage::Format_Grayscale8);
    QRandomGenerator random(11);
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x)
            grey.scanLine(y)[x] = uchar(random.bounded(256));
    const QImage colour = grey.convertToFormat(QImage::Format_RGB32);
    // Shrunk a little, a lot, unevenly, and shrunk one way while grown the other.
    for (const QSize size : {QSize(300, 200), QSize(97, 41), QSize(150, 190), QSize(120, 400)}) {
        const QImage fromGrey = reducedImage(grey, size);
        const QImage fromColour = reducedImage(colour, size);
        ASSERT_EQ(fromGrey.format(), QImage::Format_RGB32);
        EXPECT_EQ(fromGrey, fromColour) << size.width() << " x " << size.height();
    }
}
