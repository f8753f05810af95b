#include "settings/SavedStylesStore.h"
#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace quarlo;

namespace {

SavedStyles oneStyle(const QString &name = QStringLiteral("Mine")) {
    SavedStyles styles;
    styles.styles = {{name, {}}};
    styles.styles[0].style.padding = 33;
    return styles;
}

unsigned modeOf(const QString &path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 0777;
}

} // namespace

TEST(SavedStylesStore, SavesAtomicallyPrivatelyAndAnnouncesIt) {
    test::ScratchDir dir;
    SavedStylesStore store(dir.file("quarlo"));
    EXPECT_TRUE(store.load().styles.isEmpty());
    int posts = 0;
    QObject::connect(&store, &SavedStylesStore::savedStylesChanged, [&posts] { ++posts; });
    ASSERT_TRUE(store.save(oneStyle()));
    EXPECT_EQ(store.load(), oneStyle());
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(modeOf(dir.file("quarlo")), 0700u);
    EXPECT_EQ(modeOf(store.filePath()), 0600u);
    EXPECT_EQ(QDir(dir.file("quarlo")).entryList(QDir::Files), QStringList{QStringLiteral("Styles.json")});
}

TEST(SavedStylesStore, AnUnreadableFileIsMovedAsideInsteadOfOverwritten) {
    test::ScratchDir dir;
    SavedStylesStore store(dir.path());
    test::writeAll(store.filePath(), "{ half a docu");
    EXPECT_TRUE(store.load().styles.isEmpty());
    ASSERT_TRUE(store.save(oneStyle()));
    EXPECT_EQ(store.load(), oneStyle());
    EXPECT_EQ(test::readAll(store.filePath() + QStringLiteral(".unreadable")), QByteArray("{ half a docu"));
}

TEST(SavedStylesStore, APipeOrFolderInItsPlaceGivesNothingAndIsLeftAlone) {
    test::ScratchDir dir;
    SavedStylesStore store(dir.path());
    ASSERT_EQ(::mkfifo(QFile::encodeName(store.filePath()).constData(), 0600), 0);
    EXPECT_TRUE(store.load().styles.isEmpty()); // returns at once instead of waiting for a writer
    EXPECT_FALSE(store.save(oneStyle()));
    EXPECT_FALSE(QFileInfo(store.filePath()).isFile());
    ::unlink(QFile::encodeName(store.filePath()).constData());
    QDir().mkpath(store.filePath());
    EXPECT_TRUE(store.load().styles.isEmpty());
    EXPECT_FALSE(store.save(oneStyle()));
    EXPECT_TRUE(QFileInfo(store.filePath()).isDir());
}
