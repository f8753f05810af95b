// Wallpaper discovery on a fake tree: floors, skip substrings, extensions, duplicates, the current
// picture, symbolic links, ordering and thumbnails; then the cache's states and callbacks.
#include "Fixtures.h"
#include "TestSupport.h"
#include "wallpapers/DesktopPictures.h"
#include "wallpapers/WallpaperCache.h"
#include "wallpapers/WallpaperScan.h"

#include <QDir>
#include <QFile>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

using namespace quarlo;

namespace {

class FakeTree : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir = new test::ScratchDir;
        home = dir->file(QStringLiteral("home/user"));
        const QString local = home + QStringLiteral("/.local/share/backgrounds");
        const QString pictures = home + QStringLiteral("/Pictures");
        const QString system = dir->file(QStringLiteral("usr/share/backgrounds"));
        folders = {{local, sizeFloorFor(local, home)},
                   {pictures, sizeFloorFor(pictures, home)},
                   {system, sizeFloorFor(system, home)}};
        const auto png = [](const QString &path, qint64 bytes) {
            QDir().mkpath(QFileInfo(path).path());
            ASSERT_TRUE(fixtures::writePngOfSize(path, bytes, bytes < 20000 ? QSize(8, 8) : QSize(64, 64)))
                << path.toStdString();
        };
        png(system + "/exact100000.png", 100'000);
        png(system + "/over100001.png", 100'001);
        png(system + "/Upper.PNG", 120'000);
        png(pictures + "/exact50000.png", 50'000);
        png(pictures + "/over50001.png", 50'001);
        png(pictures + "/home100000.png", 100'000);
        png(local + "/same.png", 60'000);
        png(system + "/same.png", 200'000);
        png(system + "/Solid Colors/solid.png", 300'000);
        png(pictures + "/retina@2x.png", 300'000);
        png(pictures + "/Portrait/tall.png", 300'000);
        png(pictures + "/Screenshots/shot.png", 300'000);
        png(system + "/notes.txt", 300'000);
        png(dir->file("elsewhere/desk.png"), 2'000);
        png(system + "/desk.png", 150'000);
        png(pictures + "/shown.png", 1'000);
        png(dir->file("outside/escaped.png"), 300'000);
        test::writeAll(system + "/broken.png", QByteArray(150'000, 'x'));
        QFile::link(pictures, pictures + "/loop");
        QFile::link(dir->file("outside"), pictures + "/outside");
        ASSERT_TRUE(fixtures::writeVideo(system + "/aerial.mov", QSize(64, 36), {{Qt::green, 1.5}}));
        current = {QUrl::fromLocalFile(dir->file("elsewhere/desk.png")),
                   QUrl::fromLocalFile(pictures + "/shown.png"),
                   QUrl::fromLocalFile(dir->file("elsewhere/missing.png"))};
    }
    static void TearDownTestSuite() {
        delete dir;
        dir = nullptr;
    }
    static QStringList names(const QList<WallpaperCandidate> &candidates) {
        QStringList list;
        for (const auto &c : candidates)
            list << c.url.fileName();
        return list;
    }
    static WallpaperSources sources(std::function<QList<QUrl>()> provider = {}) {
        if (!provider)
            provider = [] { return current; };
        return {home, folders, provider};
    }

    static inline test::ScratchDir *dir = nullptr;
    static inline QString home;
    static inline QList<WallpaperFolder> folders;
    static inline QList<QUrl> current;
};

TEST_F(FakeTree, FloorsSkipsDuplicatesAndTheCurrentPictureGiveTheOrderedList) {
    const auto ordered = WallpaperScan::orderCandidates(WallpaperScan::collectCandidates(current, folders));
    EXPECT_EQ(names(ordered).join(", ").toStdString(),
              "aerial.mov, broken.png, Upper.PNG, over100001.png, "
              "home100000.png, same.png, over50001.png, desk.png, shown.png");
    // The duplicate name kept is the first found (folder 1), the current picture's is its own file.
    const auto same =
        std::find_if(ordered.begin(), ordered.end(), [](auto &c) { return c.url.fileName() == "same.png"; });
    EXPECT_EQ(same->fileSize, 60'000);
    const auto desk =
        std::find_if(ordered.begin(), ordered.end(), [](auto &c) { return c.url.fileName() == "desk.png"; });
    EXPECT_EQ(desk->url, QUrl::fromLocalFile(dir->file("elsewhere/desk.png")));
    EXPECT_TRUE(ordered.front().isVideo);
}

TEST_F(FakeTree, FoldersUseTheHomeFloorOnlyUnderHome) {
    EXPECT_EQ(folders[0].sizeFloor, 50'000);
    EXPECT_EQ(folders[1].sizeFloor, 50'000);
    EXPECT_EQ(folders[2].sizeFloor, 100'000);
    const auto table = linuxWallpaperFolders(QStringLiteral("/home/ann"));
    ASSERT_EQ(table.size(), 6);
    EXPECT_EQ(table[2], (WallpaperFolder{"/home/ann/Pictures", 50'000}));
    EXPECT_EQ(table[3], (WallpaperFolder{"/usr/share/backgrounds", 100'000}));
    EXPECT_EQ(table[5].path, "/usr/local/share/backgrounds");
    // The data folder and the pictures folder the desktop names, wherever they are.
    const auto named = linuxWallpaperFolders(QStringLiteral("/home/ann"), QStringLiteral("/data/ann"),
                                             QStringLiteral("/home/ann/Bilder"));
    EXPECT_EQ(named[0], (WallpaperFolder{"/data/ann/backgrounds", 100'000}));
    EXPECT_EQ(named[1].path, "/data/ann/wallpapers");
    EXPECT_EQ(named[2], (WallpaperFolder{"/home/ann/Bilder", 50'000}));
}

TEST_F(FakeTree, ScanDecodesInOrderAndDropsWhatDoesNotDecode) {
    const QList<WallpaperItem> items = WallpaperScan::scan(sources());
    QStringList got;
    for (const auto &item : items) {
        got << item.url.fileName();
        EXPECT_LE(item.image.width(), 400);
        EXPECT_LE(item.image.height(), 300);
    }
    EXPECT_EQ(got.join(", ").toStdString(), "aerial.mov, Upper.PNG, over100001.png, home100000.png, "
                                            "same.png, over50001.png, desk.png, shown.png");
    EXPECT_EQ(items.front().image.size(), QSize(400, 225)); // 64 x 36 enlarged to the box
}

TEST_F(FakeTree, CacheRunsOneScanAndServesEveryCallerInOrder) {
    std::atomic<int> scans{0};
    WallpaperCache cache(sources([&] {
        ++scans;
        return current;
    }));
    QStringList order;
    QList<qsizetype> sizes;
    cache.loadWallpapers(nullptr,
                         [&](const QList<WallpaperItem> &list) { order << "first", sizes << list.size(); });
    cache.loadWallpapers(nullptr,
                         [&](const QList<WallpaperItem> &list) { order << "second", sizes << list.size(); });
    EXPECT_TRUE(cache.isLoading());
    // An import while the scan runs stays at the front of the delivered list.
    cache.addWallpaper(QUrl::fromLocalFile("/imported.png"), QImage(4, 3, QImage::Format_RGB32));
    ASSERT_TRUE(test::waitUntil([&] { return cache.isLoaded(); }, 20000));
    EXPECT_FALSE(cache.isLoading());
    EXPECT_EQ(scans.load(), 1);
    EXPECT_EQ(order.join(", ").toStdString(), "first, second");
    EXPECT_EQ(sizes, (QList<qsizetype>{9, 9}));
    EXPECT_EQ(cache.wallpapers().front().url, QUrl::fromLocalFile("/imported.png"));

    bool calledAtOnce = false;
    cache.loadWallpapers(nullptr, [&](const QList<WallpaperItem> &) { calledAtOnce = true; });
    EXPECT_TRUE(calledAtOnce);
    EXPECT_EQ(scans.load(), 1);
}

TEST_F(FakeTree, AddWallpaperIgnoresAListedUrlAndPutsANewOneFirst) {
    WallpaperCache cache({home, {}, {}});
    cache.loadWallpapers(nullptr, [](const QList<WallpaperItem> &) {});
    ASSERT_TRUE(test::waitUntil([&] { return cache.isLoaded(); }));
    EXPECT_TRUE(cache.wallpapers().isEmpty()); // an empty scan is still delivered and cached
    const QUrl a = QUrl::fromLocalFile("/a.png");
    const QUrl b = QUrl::fromLocalFile("/b.png");
    cache.addWallpaper(a, QImage(2, 2, QImage::Format_RGB32));
    cache.addWallpaper(b, QImage(2, 2, QImage::Format_RGB32));
    cache.addWallpaper(a, QImage(5, 5, QImage::Format_RGB32));
    ASSERT_EQ(cache.wallpapers().size(), 2);
    EXPECT_EQ(cache.wallpapers()[0].url, b);
    EXPECT_EQ(cache.wallpapers()[1].image.size(), QSize(2, 2));
}

TEST_F(FakeTree, CompletionOfAGoneContextIsNotCalled) {
    WallpaperCache cache({home, {}, {}});
    auto context = std::make_unique<QObject>();
    bool called = false;
    bool otherCalled = false;
    cache.loadWallpapers(context.get(), [&](const QList<WallpaperItem> &) { called = true; });
    cache.loadWallpapers(nullptr, [&](const QList<WallpaperItem> &) { otherCalled = true; });
    context.reset();
    ASSERT_TRUE(test::waitUntil([&] { return otherCalled; }));
    EXPECT_FALSE(called);
}

struct SettingCase {
    const char *text;
    const char *path; // empty: no URL
};

TEST(DesktopPictures, SettingsTextsBecomeFileUrls) {
    const SettingCase cases[] = {
        {"'file:///usr/share/backgrounds/a.jpg'\n", "/usr/share/backgrounds/a.jpg"},
        {"'file:///home/u/My%20Pictures/b.png'", "/home/u/My Pictures/b.png"},
        {"'/plain/path.png'", "/plain/path.png"},
        {"''", ""},
        {"'https://example.com/x.jpg'", ""},
        {"@as []", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const QUrl url = DesktopPictures::parseGsettingsValue(c.text);
        EXPECT_EQ(url.toLocalFile(), QString::fromUtf8(c.path));
    }
}

TEST(DesktopPictures, PlasmaAndXfceFilesListEveryPicture) {
    const QByteArray plasma = "[Containments][1][Wallpaper][org.kde.image][General]\n"
                              "Image=file:///usr/share/wallpapers/Next/contents/images/1920x1080.png\n"
                              "SlidePaths=/usr/share/wallpapers\n"
                              "[Containments][2][Wallpaper][org.kde.image][General]\nImage=/home/u/w.jpg\n";
    EXPECT_EQ(DesktopPictures::parsePlasmaAppletsrc(plasma),
              (QList<QUrl>{QUrl::fromLocalFile("/usr/share/wallpapers/Next/contents/images/1920x1080.png"),
                           QUrl::fromLocalFile("/home/u/w.jpg")}));
    const QByteArray xfce = R"(<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-desktop" version="1.0">
  <property name="backdrop" type="empty">
    <property name="screen0" type="empty">
      <property name="monitorVirtual-1" type="empty">
        <property name="workspace0" type="empty">
          <property name="last-image" type="string" value="/usr/share/backgrounds/xfce/xfce-verticals.png"/>
          <property name="image-style" type="int" value="5"/>
        </property>
      </property>
    </property>
  </property>
</channel>)";
    EXPECT_EQ(DesktopPictures::parseXfceDesktopXml(xfce),
              (QList<QUrl>{QUrl::fromLocalFile("/usr/share/backgrounds/xfce/xfce-verticals.png")}));
    EXPECT_TRUE(DesktopPictures::parseXfceDesktopXml("<not xml").isEmpty());
}

TEST(DesktopPictures, DesktopFilesThatAreNotRegularFilesAreSkipped) {
    // Opening a pipe to read waits for a writer, which would stall the whole scan.
    const test::ScratchDir home;
    const QString plasma = home.file(QStringLiteral(".config/plasma-org.kde.plasma.desktop-appletsrc"));
    const QString xfce =
        home.file(QStringLiteral(".config/xfce4/xfconf/xfce-perchannel-xml/xfce4-desktop.xml"));
    for (const QString &path : {plasma, xfce}) {
        QDir().mkpath(QFileInfo(path).path());
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    // Returning is the point; only the two gsettings keys can still name a picture.
    EXPECT_LE(DesktopPictures::current(home.path()).size(), 2);
}

} // namespace
