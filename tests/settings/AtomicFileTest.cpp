// Atomic replacement on real files: links are kept and their targets replaced in place, and no
// temporary file outlives its writer, also when the writer is killed.
#include "core/AtomicFile.h"
#include "settings/SettingsStore.h"

#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace quarlo;

namespace {

struct stat statOf(const QString &path, bool follow = true) {
    struct stat st {};
    const QByteArray p = QFile::encodeName(path);
    follow ? ::stat(p.constData(), &st) : ::lstat(p.constData(), &st);
    return st;
}

QStringList everything(const QString &dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                               QDir::Name);
}

pid_t deadPid() {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

} // namespace

TEST(AtomicFile, LinkStaysAndItsTargetIsReplacedWithItsModeAndOwner) {
    test::ScratchDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.file("dotfiles")) && QDir().mkpath(dir.file("config")));
    const QString target = dir.file("dotfiles/Settings.json");
    const QString link = dir.file("config/Settings.json");
    test::writeAll(target, "old");
    ::chmod(QFile::encodeName(target).constData(), 0644);
    // A relative link through a second link, as dotfile managers make them.
    ASSERT_EQ(::symlink("../dotfiles/Settings.json", QFile::encodeName(dir.file("config/hop")).constData()),
              0);
    ASSERT_EQ(::symlink("hop", QFile::encodeName(link).constData()), 0);
    const struct stat before = statOf(target);

    ASSERT_TRUE(AtomicFile::write(link, QByteArray("new")));

    EXPECT_TRUE(S_ISLNK(statOf(link, false).st_mode));
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), dir.file("config/hop"));
    EXPECT_EQ(test::readAll(target), "new");
    const struct stat after = statOf(target);
    EXPECT_EQ(after.st_mode & 07777, 0644u);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_NE(after.st_ino, before.st_ino) << "replaced, not rewritten in place";
    EXPECT_EQ(everything(dir.file("dotfiles")), QStringList{"Settings.json"});
    EXPECT_EQ(everything(dir.file("config")), (QStringList{"Settings.json", "hop"}));
}

TEST(AtomicFile, LinksThatLeadNowhereOrToNoRegularFileAreRefused) {
    test::ScratchDir dir;
    const QString link = dir.file("Settings.json");
    for (const QString &to : {dir.file("missing"), dir.path()}) {
        SCOPED_TRACE(to.toStdString());
        ASSERT_EQ(::symlink(QFile::encodeName(to).constData(), QFile::encodeName(link).constData()), 0);
        EXPECT_FALSE(AtomicFile::write(link, QByteArray("new")));
        EXPECT_TRUE(S_ISLNK(statOf(link, false).st_mode));
        EXPECT_FALSE(QFileInfo::exists(dir.file("missing")));
        QFile::remove(link);
    }
}

TEST(AtomicFile, PlainFileGetsTheAskedModeAndNothingElseIsLeft) {
    test::ScratchDir dir;
    const QString path = dir.file("picture.png");
    ASSERT_TRUE(AtomicFile::write(path, QByteArray("one"),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                      QFileDevice::ReadOther));
    EXPECT_EQ(statOf(path).st_mode & 07777, 0644u);
    ASSERT_TRUE(AtomicFile::write(path, QByteArray("two")));
    EXPECT_EQ(statOf(path).st_mode & 07777, 0600u);
    EXPECT_EQ(test::readAll(path), "two");
    // An abandoned write leaves the file and no temporary.
    EXPECT_FALSE(AtomicFile::write(path, [](QIODevice &device) { return device.write("par") && false; }));
    EXPECT_EQ(test::readAll(path), "two");
    EXPECT_EQ(everything(dir.path()), QStringList{"picture.png"});
}

TEST(AtomicFile, TemporariesOfGoneWritersAreRemovedByTheNextWrite) {
    test::ScratchDir dir;
    const QString prefix = AtomicFile::temporaryPrefix(QStringLiteral("Settings.json"));
    const QString dead = prefix + QString::number(deadPid()) + QStringLiteral("-abc");
    const QString living = prefix + QString::number(::getppid()) + QStringLiteral("-abc");
    // Files that only look alike are the user's and stay.
    const QStringList others{QStringLiteral("Settings.json.backup"), prefix + QStringLiteral("notes"),
                             QStringLiteral(".Other.json.tmp-1-abc")};
    for (const QString &name : QStringList{dead, living} + others)
        test::writeAll(dir.file(name), "x");
    ASSERT_TRUE(AtomicFile::write(dir.file("Settings.json"), QByteArray("{}")));
    QStringList expected = QStringList{living, QStringLiteral("Settings.json")} + others;
    expected.sort();
    EXPECT_EQ(everything(dir.path()), expected);
}

TEST(AtomicFile, KillsDuringSavesLeaveTheDocumentWholeAndNoTemporaries) {
    test::ScratchDir dir;
    const QString folder = dir.file("quarlo");
    SettingsStore store(folder);
    store.save(Settings{});
    const QByteArray whole = test::readAll(store.filePath());
    for (int round = 0; round < 30; ++round) {
        const pid_t child = ::fork();
        if (child == 0) {
            for (;;)
                store.save(Settings{});
        }
        ::usleep(2000 + 500 * (round % 7));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ASSERT_EQ(test::readAll(store.filePath()), whole) << round;
    }
    store.save(Settings{});
    EXPECT_EQ(everything(folder), QStringList{"Settings.json"});
}
