#include "editor/ImageExport.h"
#include "TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <gtest/gtest.h>

using namespace quarlo;

namespace {

QImage halfTransparent() {
    QImage image(60, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 30; ++x)
            image.setPixelColor(x, y, QColor(200, 20, 20));
    image.setDevicePixelRatio(2);
    return image;
}

} // namespace

TEST(ImageExport, FormatFollowsTheSuffix) {
    struct Row {
        const char *path, *format;
    } rows[] = {{"/a/b.png", "png"},   {"/a/b.JPG", "jpeg"}, {"/a/b.jpeg", "jpeg"},
                {"/a/b.webp", "webp"}, {"/a/b.tiff", "png"}, {"/a/b", "png"}};
    for (const Row &r : rows)
        EXPECT_EQ(ImageExport::formatForPath(r.path), r.format) << r.path;
}

TEST(ImageExport, MissingSuffixComesFromTheChosenFilter) {
    struct Row {
        const char *path, *filter, *result;
    } rows[] = {
        {"/x/shot", "PNG (*.png)", "/x/shot.png"},    {"/x/shot", "JPEG (*.jpg *.jpeg)", "/x/shot.jpg"},
        {"/x/shot", "WebP (*.webp)", "/x/shot.webp"}, {"/x/shot.jpeg", "PNG (*.png)", "/x/shot.jpeg"},
        {"/x/my.shot", "", "/x/my.shot.png"},         {"", "PNG (*.png)", ""},
    };
    for (const Row &r : rows)
        EXPECT_EQ(ImageExport::pathWithSuffix(r.path, r.filter), r.result) << r.path;
    EXPECT_TRUE(ImageExport::saveFilters().startsWith("PNG"));
}

TEST(ImageExport, WritesEachFormatAtFullPixelSize) {
    test::ScratchDir dir;
    for (const char *name : {"out.png", "out.jpg", "out.webp"}) {
        const QString path = dir.file(name);
        ASSERT_TRUE(ImageExport::writeImageFile(halfTransparent(), path)) << name;
        QImageReader reader(path);
        // Asked before read(): afterwards the reader is at the end and some handlers name no format.
        EXPECT_EQ(reader.format(), ImageExport::formatForPath(path).toLatin1()) << name;
        EXPECT_EQ(reader.read().size(), QSize(60, 40)) << name;
    }
    // JPEG lays transparent parts on white, not black.
    const QImage jpeg(dir.file("out.jpg"));
    EXPECT_GT(QColor(jpeg.pixel(50, 20)).lightness(), 240);
    EXPECT_EQ(QImage(dir.file("out.png")).pixelColor(50, 20).alpha(), 0);
}

TEST(ImageExport, FailedWriteLeavesThePreviousFile) {
    test::ScratchDir dir;
    const QString path = dir.file("keep.png");
    test::writeAll(path, "previous");
    EXPECT_FALSE(ImageExport::writeImageFile(QImage(), path));
    EXPECT_EQ(test::readAll(path), "previous");
    EXPECT_FALSE(ImageExport::writeImageFile(halfTransparent(), dir.file("no/such/folder/x.png")));
}

TEST(ImageExport, TemporaryPngIsPrivateAndNamedAfterTheCapture) {
    const QString path =
        ImageExport::writeTemporaryPng(halfTransparent(), QStringLiteral("Screenshot 2026-01-02 03-04-05"));
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("Screenshot 2026-01-02 03-04-05.png"));
    EXPECT_EQ(QImage(path).size(), QSize(60, 40));
    const QFileInfo folder(QFileInfo(path).absolutePath());
    EXPECT_EQ(folder.permissions() & (QFile::ReadOther | QFile::ReadGroup | QFile::ExeOther),
              QFile::Permissions());
    // A second share of the same capture gets a file of its own, numbered.
    const QString again =
        ImageExport::writeTemporaryPng(halfTransparent(), QStringLiteral("Screenshot 2026-01-02 03-04-05"));
    EXPECT_EQ(QFileInfo(again).fileName(), QStringLiteral("Screenshot 2026-01-02 03-04-05 (2).png"));
    EXPECT_EQ(QFileInfo(ImageExport::writeTemporaryPng(halfTransparent(), QStringLiteral("a/b"))).fileName(),
              QStringLiteral("a-b.png"));
}
