#include "TestSupport.h"

#include "platform/PortalPicture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QUrl>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace quarlo;

using PortalPicture::ReadFailure;

TEST(PortalPicture, OnlyLocalAbsoluteFileUrisNameAPath) {
    struct Row {
        const char *uri;
        std::optional<QString> path;
    };
    const std::vector<Row> rows = {
        {"file:///tmp/out.png", QStringLiteral("/tmp/out.png")},
        {"file://localhost/tmp/out.png", QStringLiteral("/tmp/out.png")},
        {"file:///home/a%20b/Screenshot%20from%202024.png",
         QStringLiteral("/home/a b/Screenshot from 2024.png")},
        {"file:///tmp/../etc/passwd", QStringLiteral("/etc/passwd")},
        {"file://otherhost/tmp/out.png", std::nullopt},
        {"https://example.org/out.png", std::nullopt},
        {"/tmp/out.png", std::nullopt},
        {"file:out.png", std::nullopt},
        {"file:///tmp/out.png?x=1", std::nullopt},
        {"file:///tmp/out.png#frag", std::nullopt},
        {"file:///tmp/a%00b.png", std::nullopt},
        {"file:///tmp/", std::nullopt},
        {"", std::nullopt},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.uri);
        EXPECT_EQ(PortalPicture::localPathFromUri(QString::fromLatin1(row.uri)), row.path);
    }
}

TEST(PortalPicture, OnlyFilesDirectlyInATemporaryFolderCountAsTheServicesOwn) {
    const QStringList temporary{QStringLiteral("/tmp"), QStringLiteral("/run/user/1000/")};
    struct Row {
        const char *path;
        bool temporary;
    };
    const std::vector<Row> rows = {
        {"/tmp/out.png", true},      {"/run/user/1000/shot.png", true},
        {"/tmp/sub/out.png", false}, {"/home/me/Pictures/Screenshot.png", false},
        {"/tmpx/out.png", false},    {"/tmp/../home/me/out.png", false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(PortalPicture::isInTemporaryFolder(QString::fromLatin1(row.path), temporary),
                  row.temporary);
    }
}

class PortalPictureRead : public ::testing::Test {
protected:
    QString write(const QString &name, const QByteArray &bytes) {
        const QString path = dir.path() + QLatin1Char('/') + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    static QByteArray png(QSize size) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(20, 140, 60));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }
    static QString uri(const QString &path) { return QUrl::fromLocalFile(path).toString(); }

    test::ScratchDir dir;
};

TEST_F(PortalPictureRead, APictureInATemporaryFolderIsReadAndRemoved) {
    const QString path = write(QStringLiteral("out.png"), png(QSize(64, 40)));
    const auto result = PortalPicture::read(uri(path), {dir.path()});
    EXPECT_EQ(result.failure, ReadFailure::None);
    EXPECT_EQ(result.picture.size(), QSize(64, 40));
    EXPECT_EQ(result.picture.pixelColor(3, 3), QColor(20, 140, 60));
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(PortalPictureRead, APictureElsewhereIsReadAndKept) {
    const QString path = write(QStringLiteral("Screenshot.png"), png(QSize(8, 8)));
    EXPECT_EQ(PortalPicture::read(uri(path), {QStringLiteral("/nonexistent")}).failure, ReadFailure::None);
    EXPECT_TRUE(QFile::exists(path));
}

TEST_F(PortalPictureRead, BadAnswersFailQuietlyAndLeaveOtherFilesAlone) {
    const QString target = write(QStringLiteral("precious.png"), png(QSize(8, 8)));
    const QString link = dir.path() + QStringLiteral("/link.png");
    ASSERT_TRUE(QFile::link(target, link));
    const QString fifo = dir.path() + QStringLiteral("/pipe.png");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString garbage = write(QStringLiteral("garbage.png"), QByteArray("not a picture"));
    const QString big = write(QStringLiteral("big.png"), png(QSize(64, 64)));

    struct Row {
        const char *name;
        QString uri;
        qint64 maxBytes;
        ReadFailure failure;
        bool existsAfter;
    };
    const std::vector<Row> rows = {
        {"remote uri", QStringLiteral("https://example.org/x.png"), PortalPicture::maxFileBytes,
         ReadFailure::BadUri, false},
        {"missing file", uri(dir.path() + QStringLiteral("/missing.png")), PortalPicture::maxFileBytes,
         ReadFailure::Unreadable, false},
        {"a link is not followed", uri(link), PortalPicture::maxFileBytes, ReadFailure::NotARegularFile,
         true},
        {"a pipe never blocks", uri(fifo), PortalPicture::maxFileBytes, ReadFailure::NotARegularFile, true},
        {"a folder", uri(dir.path() + QStringLiteral("/")), PortalPicture::maxFileBytes, ReadFailure::BadUri,
         false},
        {"not a picture", uri(garbage), PortalPicture::maxFileBytes, ReadFailure::NotAPicture, false},
        {"over the size bound", uri(big), 100, ReadFailure::TooLarge, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const auto result = PortalPicture::read(row.uri, {dir.path()}, row.maxBytes);
        EXPECT_EQ(result.failure, row.failure);
        EXPECT_TRUE(result.picture.isNull());
        if (const auto path = PortalPicture::localPathFromUri(row.uri)) {
            // The service's own leftovers go; a link or pipe that was put there stays.
            EXPECT_EQ(QFileInfo::exists(*path) || QFileInfo(*path).isSymLink(), row.existsAfter);
        }
    }
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}
