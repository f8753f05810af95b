// The autostart entry: where it lives, what it says, when it counts as on, and that switching
// leaves anything that is not an entry alone.
#include "settings/AutostartEntry.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace quarlo;

namespace {

class EnvironmentVariable {
public:
    explicit EnvironmentVariable(const char *name)
        : m_name(name)
        , m_saved(qgetenv(name))
        , m_wasSet(qEnvironmentVariableIsSet(name)) {}
    ~EnvironmentVariable() {
        if (m_wasSet)
            qputenv(m_name, m_saved);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    QByteArray m_saved;
    bool m_wasSet;
};

TEST(AutostartEntry, LivesInTheAutostartFolderOfTheConfigHomeUnderTheAppId) {
    EnvironmentVariable saved("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/some/where");
    EXPECT_EQ(AutostartEntry().filePath(), QStringLiteral("/some/where/autostart/" QUARLO_APP_ID ".desktop"));
    for (const char *ignored : {"relative/dir", ""}) {
        qputenv("XDG_CONFIG_HOME", ignored);
        EXPECT_EQ(AutostartEntry::defaultFolder(), QDir::homePath() + QStringLiteral("/.config/autostart"));
    }
    EXPECT_EQ(AutostartEntry(QStringLiteral("/x")).filePath(),
              QStringLiteral("/x/" QUARLO_APP_ID ".desktop"));
}

TEST(AutostartEntry, SwitchingOnWritesAnEnabledEntryAndOffRemovesIt) {
    test::ScratchDir dir;
    const AutostartEntry entry(dir.file(QStringLiteral("autostart")));
    EXPECT_FALSE(entry.isEnabled());
    ASSERT_TRUE(entry.setEnabled(true)); // the folder is made on the way
    EXPECT_TRUE(entry.isEnabled());
    const QByteArray text = test::readAll(entry.filePath());
    for (const char *line : {"[Desktop Entry]\n", "\nType=Application\n", "\nName=Quarlo\n",
                             "\nIcon=" QUARLO_APP_ID "\n", "\nX-GNOME-Autostart-enabled=true\n", "\nExec="})
        EXPECT_TRUE(text.contains(line)) << line;
    EXPECT_EQ(QFileInfo(entry.filePath()).permissions() & (QFile::WriteGroup | QFile::WriteOther), 0);
    ASSERT_TRUE(entry.setEnabled(true)); // again: still one entry
    EXPECT_EQ(QDir(dir.file(QStringLiteral("autostart"))).entryList(QDir::Files | QDir::Hidden).size(), 1);

    ASSERT_TRUE(entry.setEnabled(false));
    EXPECT_FALSE(QFileInfo::exists(entry.filePath()));
    EXPECT_FALSE(entry.isEnabled());
    EXPECT_TRUE(entry.setEnabled(false)); // nothing there is off already
}

TEST(AutostartEntry, AnEntrySwitchedOffByTheDesktopCountsAsOffAndIsReplacedWhenSwitchedOn) {
    struct Row {
        const char *text;
        bool enables;
    };
    const Row rows[] = {
        {"[Desktop Entry]\nExec=quarlo\n", true},
        {"[Desktop Entry]\nExec=quarlo\nX-GNOME-Autostart-enabled=true\n", true},
        {"[Desktop Entry]\nExec=quarlo\nX-GNOME-Autostart-enabled=false\n", false},
        {"[Desktop Entry]\nHidden=true\n", false},
        {"[Desktop Entry]\nHidden = true\r\n", false},
        {"[Desktop Entry]\nHidden=false\n", true},
        // Keys of other groups (an action) do not speak for the entry.
        {"[Desktop Entry]\nExec=quarlo\n[Desktop Action Quit]\nHidden=true\n", true},
        {"", true},
    };
    for (const Row &row : rows)
        EXPECT_EQ(AutostartEntry::textEnables(row.text), row.enables) << row.text;

    test::ScratchDir dir;
    const AutostartEntry entry(dir.path());
    test::writeAll(entry.filePath(), "[Desktop Entry]\nExec=quarlo\nX-GNOME-Autostart-enabled=false\n");
    EXPECT_FALSE(entry.isEnabled());
    ASSERT_TRUE(entry.setEnabled(true));
    EXPECT_TRUE(test::readAll(entry.filePath()).contains("X-GNOME-Autostart-enabled=true\n"));
}

TEST(AutostartEntry, AFolderOrPipeInItsPlaceIsNeitherReadNorReplacedNorRemoved) {
    test::ScratchDir dir;
    const AutostartEntry entry(dir.path());
    ASSERT_TRUE(QDir().mkpath(entry.filePath()));
    EXPECT_FALSE(entry.isEnabled());
    EXPECT_FALSE(entry.setEnabled(true));
    EXPECT_FALSE(entry.setEnabled(false));
    EXPECT_TRUE(QFileInfo(entry.filePath()).isDir());
    ASSERT_TRUE(QDir().rmdir(entry.filePath()));

    ASSERT_EQ(::system(qPrintable(QStringLiteral("mkfifo '%1'").arg(entry.filePath()))), 0);
    EXPECT_FALSE(entry.isEnabled()); // returns at once instead of waiting for a writer
    EXPECT_FALSE(entry.setEnabled(true));
    EXPECT_FALSE(entry.setEnabled(false));
    EXPECT_FALSE(QFileInfo(entry.filePath()).isFile());
    EXPECT_TRUE(QFileInfo::exists(entry.filePath()));
}

TEST(AutostartEntry, ExecNamesTheProgramAsADesktopEntryMustQuoteIt) {
    test::ScratchDir dir;
    const QString program = dir.file(QStringLiteral("quarlo"));
    test::writeAll(program, "#!/bin/sh\n");
    const QString link = dir.file(QStringLiteral("on-path"));
    ASSERT_TRUE(QFile::link(program, link));
    // Found on PATH as the same file: the bare name, which survives the program moving within PATH.
    EXPECT_EQ(AutostartEntry::execFor(program, link), QStringLiteral("quarlo"));
    struct Row {
        QString program;
        QString exec;
    };
    const Row rows[] = {
        {QStringLiteral("/usr/local/bin/quarlo"), QStringLiteral("/usr/local/bin/quarlo")},
        {QStringLiteral("/opt/my apps/quarlo"), QStringLiteral("\"/opt/my apps/quarlo\"")},
        {QStringLiteral("/opt/a$b/quarlo"), QStringLiteral("\"/opt/a\\\\$b/quarlo\"")},
        {QStringLiteral("/opt/\"q\"/quarlo"), QStringLiteral("\"/opt/\\\\\"q\\\\\"/quarlo\"")},
        {QStringLiteral("/opt/back\\slash/quarlo"), QStringLiteral("\"/opt/back\\\\\\\\slash/quarlo\"")},
        {QStringLiteral("/opt/100%/quarlo"), QStringLiteral("/opt/100%%/quarlo")},
    };
    for (const Row &row : rows)
        EXPECT_EQ(AutostartEntry::execFor(row.program, QString()), row.exec) << row.program.toStdString();
    // Another program of that name on PATH is not this one.
    EXPECT_EQ(AutostartEntry::execFor(program, QStringLiteral("/usr/bin/true")), program);
}

} // namespace
