#include "settings/SettingsStore.h"
#include "settings/SettingsCodec.h"

#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <linux/fs.h>
#include <memory>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quarlo;

namespace {

const QByteArray defaultDocument =
    R"({"hotkey":{"keyCode":21,"modifierFlagsRaw":655360},"tabCaptureHotkey":{"keyCode":17,"modifierFlagsRaw":655360},)"
    R"("showDockIcon":true,"copyToClipboard":true,"soundEffectsEnabled":true,"soundEffectsVolume":0.5,"captureSound":"Frog"})";

unsigned modeOf(const QString &path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 0777;
}

// Every signal of a store, by name, in the order emitted.
struct SignalLog {
    explicit SignalLog(SettingsStore &store) {
        test::logStoreSignals(store, context,
                              [this](const char *name) { names << QString::fromLatin1(name); });
    }
    int count(const char *name) const { return int(names.count(QString::fromLatin1(name))); }
    QObject context;
    QStringList names;
};

class SettingsStoreTest : public ::testing::Test {
protected:
    QString path() const { return store->filePath(); }
    // A store that reads the folder as it is now.
    std::unique_ptr<SettingsStore> fresh() const {
        return std::make_unique<SettingsStore>(store->directory());
    }

    test::ScratchDir dir;
    std::unique_ptr<SettingsStore> store =
        std::make_unique<SettingsStore>(dir.file(QStringLiteral("quarlo")));
    SignalLog log{*store};
    int posts() const { return log.count("settingsChanged"); }
};

// Makes `folder` refuse new files, also for root (which ignores the mode): the immutable flag.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString &folder)
        : m_folder(QFile::encodeName(folder)) {
        ::chmod(m_folder.constData(), 0500);
        if (::geteuid() != 0) {
            m_refuses = true;
            return;
        }
        m_fd = ::open(m_folder.constData(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        if (m_fd >= 0 && ::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            m_refuses = ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
    }
    ~ReadOnlyFolder() {
        if (m_fd >= 0) {
            int flags = 0;
            if (::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0) {
                flags &= ~FS_IMMUTABLE_FL;
                ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags);
            }
            ::close(m_fd);
        }
        ::chmod(m_folder.constData(), 0700);
    }
    bool refusesNewFiles() const { return m_refuses; }

private:
    QByteArray m_folder;
    int m_fd = -1;
    bool m_refuses = false;
};

} // namespace

TEST_F(SettingsStoreTest, FirstRunGivesDefaults) {
    const Settings s = store->settings();
    EXPECT_EQ(s, Settings{});
    EXPECT_EQ(s.hotkey, (HotkeyConfiguration{21, 0xA0000}));
    EXPECT_EQ(s.tabCaptureHotkey, (HotkeyConfiguration{17, 0xA0000}));
    EXPECT_TRUE(s.showDockIcon && s.copyToClipboard && s.soundEffectsEnabled);
    EXPECT_EQ(s.soundEffectsVolume, 0.5);
    EXPECT_EQ(s.captureSound, CaptureSound::frog);
}

TEST_F(SettingsStoreTest, SavesTheExactDocumentPrivatelyAndPostsOnce) {
    EXPECT_TRUE(store->save(Settings{}));
    EXPECT_EQ(test::readAll(path()), defaultDocument);
    EXPECT_EQ(log.names, QStringList{"settingsChanged"});
    EXPECT_EQ(modeOf(path()), 0600u);
    EXPECT_EQ(modeOf(store->directory()), 0700u);
    EXPECT_TRUE(store->save(Settings{}));
    EXPECT_EQ(posts(), 2);
}

TEST_F(SettingsStoreTest, RoundTripsOddModifierWords) {
    for (std::uint64_t modifiers : {std::uint64_t(0), std::uint64_t(0xFFFFFFFFFFFFFFFF),
                                    std::uint64_t(0x8000000000000001), std::uint64_t(0x1E0100)}) {
        Settings s;
        s.hotkey = {65535, modifiers};
        s.tabCaptureHotkey = {0, modifiers ^ 0x20000};
        s.showDockIcon = false;
        s.soundEffectsVolume = 0.1;
        s.captureSound = CaptureSound::sosumi;
        store->save(s);
        EXPECT_EQ(store->settings(), s);
        EXPECT_EQ(fresh()->settings(), s);
    }
    // Bits outside the meaningful four still make records differ.
    EXPECT_NE((HotkeyConfiguration{21, 0xA0000}), (HotkeyConfiguration{21, 0xA0100}));
}

TEST_F(SettingsStoreTest, AnyDecodeFailureGivesAllDefaultsAndLeavesTheFile) {
    Settings custom;
    custom.hotkey = {5, 0x40000};
    const QByteArray good = encodeSettings(custom);
    ASSERT_EQ(decodeSettings(good), custom);

    const auto replace = [&](const char *from, const char *to) { return QByteArray(good).replace(from, to); };
    const QList<QByteArray> bad = {
        "",
        "not json",
        "[]",
        replace(R"(,"captureSound":"Frog")", ""), // missing key
        replace(R"("Frog")", R"("Ping")"),        // unknown sound
        replace(R"("Frog")", R"("frog")"),
        replace(R"("keyCode":5)", R"("keyCode":70000)"), // out of range
        replace(R"("keyCode":5)", R"("keyCode":-1)"),
        replace(R"("keyCode":5)", R"("keyCode":5.5)"), // fraction
        replace(R"("keyCode":5)", R"("keyCode":5.0)"),
        replace(R"("keyCode":5,)", ""), // missing member
        replace(R"(,"modifierFlagsRaw":262144)", ""),
        replace(R"(262144)", R"(18446744073709551616)"),          // 2^64
        replace(R"("showDockIcon":true)", R"("showDockIcon":1)"), // wrong type
        replace(R"("soundEffectsVolume":0.5)", R"("soundEffectsVolume":"0.5")"),
        replace(R"("hotkey":{)", R"("hotkey":[)").replace("},\"tab", "],\"tab"),
    };
    for (const QByteArray &bytes : bad) {
        SCOPED_TRACE(bytes.toStdString());
        EXPECT_EQ(decodeSettings(bytes), std::nullopt);
        QDir().mkpath(store->directory());
        test::writeAll(path(), bytes);
        EXPECT_EQ(fresh()->settings(), Settings{});
        EXPECT_EQ(test::readAll(path()), bytes);
    }
    EXPECT_EQ(posts(), 0);
}

TEST_F(SettingsStoreTest, ANonRegularFileGivesDefaultsAtOnceAndIsNeverReplaced) {
    // A pipe nobody writes to would block the read; saving must not put a file in its place.
    const QByteArray settingsPath = QFile::encodeName(path());
    const std::function<void()> makers[] = {
        [&] { ASSERT_EQ(::mkfifo(settingsPath.constData(), 0600), 0); },
        [&] {
            // A link to a pipe elsewhere (never to a real device: a faulty save would replace it).
            const QByteArray elsewhere = QFile::encodeName(dir.file(QStringLiteral("elsewhere")));
            ASSERT_EQ(::mkfifo(elsewhere.constData(), 0600), 0);
            ASSERT_EQ(::symlink(elsewhere.constData(), settingsPath.constData()), 0);
        },
        [&] { ASSERT_TRUE(QDir().mkdir(path())); },
    };
    for (const auto &make : makers) {
        QDir().mkpath(store->directory());
        make();
        struct stat before {};
        ASSERT_EQ(::stat(settingsPath.constData(), &before), 0);
        EXPECT_EQ(fresh()->settings(), Settings{});
        EXPECT_FALSE(store->save(Settings{}));
        struct stat after {};
        ASSERT_EQ(::stat(settingsPath.constData(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
        QFile::remove(path());
        QDir().rmdir(path());
    }
    EXPECT_EQ(posts(), 0);
    EXPECT_EQ(log.count("saveFailed"), 3);
}

TEST_F(SettingsStoreTest, DecodingIgnoresUnknownKeysAndMemberOrder) {
    const QByteArray reordered =
        R"({"extra":[1,2],"captureSound":"Pop","soundEffectsVolume":1,"soundEffectsEnabled":false,)"
        R"("copyToClipboard":false,"showDockIcon":false,"tabCaptureHotkey":{"modifierFlagsRaw":0,"keyCode":0},)"
        R"("hotkey":{"modifierFlagsRaw":18446744073709551615,"keyCode":65535}})";
    const auto s = decodeSettings(reordered);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->hotkey, (HotkeyConfiguration{65535, 0xFFFFFFFFFFFFFFFF}));
    EXPECT_EQ(s->soundEffectsVolume, 1.0);
    EXPECT_EQ(s->captureSound, CaptureSound::pop);
}

TEST_F(SettingsStoreTest, InterruptedSaveKeepsThePreviousDocument) {
    store->save(Settings{});
    ASSERT_EQ(posts(), 1);

    // Simulate a full disk: writes beyond 16 bytes fail with EFBIG.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit tiny = old;
    tiny.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    Settings changed;
    changed.captureSound = CaptureSound::basso;
    const bool saved = store->save(changed);
    setrlimit(RLIMIT_FSIZE, &old);

    EXPECT_FALSE(saved);
    EXPECT_EQ(test::readAll(path()), defaultDocument);
    EXPECT_EQ(store->settings(), Settings{}) << "the held record is what is stored";
    EXPECT_EQ(log.names, (QStringList{"settingsChanged", "saveFailed"}));
    EXPECT_EQ(QDir(store->directory()).entryList(QDir::Files), QStringList{QStringLiteral("Settings.json")});
}

struct SignalCase {
    const char *name;
    std::function<void(Settings &)> change;
    QStringList signalNames;
};

// Each signal once for its own change, none for the others'.
TEST_F(SettingsStoreTest, EachSignalFiresOnceForItsChangeOnly) {
    const QStringList settingsOnly{"settingsChanged"};
    const QStringList hotkeys{"settingsChanged", "hotkeyConfigurationChanged"};
    const SignalCase cases[] = {
        {"hotkey",
         [](Settings &s) {
             s.hotkey = {23, ModifierFlag::Control};
         },
         hotkeys},
        {"tabCaptureHotkey",
         [](Settings &s) {
             s.tabCaptureHotkey = {96, 0};
         },
         hotkeys},
        {"showDockIcon", [](Settings &s) { s.showDockIcon = false; }, {"settingsChanged", "dockIconChanged"}},
        {"copyToClipboard", [](Settings &s) { s.copyToClipboard = false; }, settingsOnly},
        {"soundEffectsEnabled", [](Settings &s) { s.soundEffectsEnabled = false; }, settingsOnly},
        {"soundEffectsVolume", [](Settings &s) { s.soundEffectsVolume = 0.25; }, settingsOnly},
        {"captureSound", [](Settings &s) { s.captureSound = CaptureSound::pop; }, settingsOnly},
        {"both shortcuts and the dock icon",
         [](Settings &s) {
             s.hotkey = {5, ModifierFlag::Control};
             s.tabCaptureHotkey = {6, ModifierFlag::Control};
             s.showDockIcon = false;
         },
         {"settingsChanged", "hotkeyConfigurationChanged", "dockIconChanged"}},
    };
    for (const SignalCase &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(store->save(Settings{}));
        log.names.clear();
        Settings next;
        c.change(next);
        ASSERT_TRUE(store->save(next));
        EXPECT_EQ(log.names, c.signalNames);
        EXPECT_EQ(store->settings(), next);
    }
    log.names.clear();
    ASSERT_TRUE(store->savePreferences({true, false, 3}));
    EXPECT_EQ(log.names, QStringList{"preferencesChanged"}) << "the preferences are not the settings";
    EXPECT_EQ(store->preferences(), (Preferences{true, false, 3}));
}

TEST_F(SettingsStoreTest, AFailedSaveAnswersFalseSaysSoAndLeavesTheFile) {
    Settings stored;
    stored.captureSound = CaptureSound::basso;
    ASSERT_TRUE(store->save(stored));
    ASSERT_TRUE(store->savePreferences({false, true, 5}));
    const QByteArray before = test::readAll(path());
    log.names.clear();
    {
        const ReadOnlyFolder readOnly(store->directory());
        if (!readOnly.refusesNewFiles())
            GTEST_SKIP() << "this file system cannot make a folder read-only for root";
        Settings next = stored;
        next.showDockIcon = false;
        next.hotkey = {5, ModifierFlag::Control};
        QStringList failedPaths;
        QObject::connect(store.get(), &SettingsStore::saveFailed, &log.context,
                         [&](const QString &path) { failedPaths << path; });
        EXPECT_FALSE(store->save(next));
        EXPECT_FALSE(store->savePreferences({true, true, 0}));
        EXPECT_EQ(log.names, (QStringList{"saveFailed", "saveFailed"})) << "and nothing changed";
        EXPECT_EQ(failedPaths, (QStringList{path(), store->filePath(QStringLiteral("Preferences"))}));
    }
    EXPECT_EQ(store->settings(), stored);
    EXPECT_EQ(store->preferences(), (Preferences{false, true, 5}));
    EXPECT_EQ(test::readAll(path()), before);
    EXPECT_EQ(QDir(store->directory()).entryList(QDir::Files),
              (QStringList{QStringLiteral("Preferences.json"), QStringLiteral("Settings.json")}));
}

// Someone else writes the file: in place (an editor), by an atomic replace (a new inode, which the
// watch must follow), and with something that does not decode (the defaults, the file untouched).
TEST_F(SettingsStoreTest, AHandEditOfTheFileIsPickedUp) {
    ASSERT_TRUE(store->save(Settings{}));
    ASSERT_TRUE(store->savePreferences({}));
    test::waitUntil([] { return false; }, 3 * SettingsStore::reloadDelayMs); // our own saves settle
    EXPECT_EQ(log.names, (QStringList{"settingsChanged", "preferencesChanged"})) << "no echo of our saves";
    log.names.clear();

    Settings inPlace;
    inPlace.showDockIcon = false;
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(encodeSettings(inPlace));
    }
    ASSERT_TRUE(test::waitUntil([&] { return store->settings() == inPlace; }));
    EXPECT_EQ(log.names, (QStringList{"settingsChanged", "dockIconChanged"}));

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Settings replaced = inPlace;
        replaced.tabCaptureHotkey = {std::uint16_t(20 + round), ModifierFlag::Control};
        const QString temporary = store->directory() + QStringLiteral("/edit.tmp");
        test::writeAll(temporary, encodeSettings(replaced));
        log.names.clear();
        ASSERT_EQ(::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path()).constData()),
                  0);
        ASSERT_TRUE(test::waitUntil([&] { return store->settings() == replaced; }));
        EXPECT_EQ(log.names, (QStringList{"settingsChanged", "hotkeyConfigurationChanged"}));
        inPlace = replaced;
    }

    log.names.clear();
    test::writeAll(store->filePath(QStringLiteral("Preferences")), encodePreferences({false, false, 10}));
    ASSERT_TRUE(test::waitUntil([&] { return store->preferences().captureDelay == 10; }));
    EXPECT_EQ(log.names, QStringList{"preferencesChanged"});

    log.names.clear();
    test::writeAll(path(), "not json");
    ASSERT_TRUE(test::waitUntil([&] { return store->settings() == Settings{}; }));
    EXPECT_EQ(log.names, (QStringList{"settingsChanged", "hotkeyConfigurationChanged", "dockIconChanged"}));
    EXPECT_EQ(test::readAll(path()), QByteArray("not json"));
}

// A store made before its folder exists still sees the first file someone else puts there.
TEST_F(SettingsStoreTest, AFolderMadeLaterIsWatchedToo) {
    ASSERT_FALSE(QFileInfo::exists(store->directory()));
    ASSERT_TRUE(QDir().mkpath(store->directory()));
    Settings written;
    written.copyToClipboard = false;
    test::waitUntil([] { return false; }, 3 * SettingsStore::reloadDelayMs);
    test::writeAll(path(), encodeSettings(written));
    ASSERT_TRUE(test::waitUntil([&] { return store->settings() == written; }));
    EXPECT_EQ(log.names, QStringList{"settingsChanged"});
}

TEST(SettingsStoreLocation, FollowsXdgConfigHomeWhenAbsolute) {
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/some/where");
    EXPECT_EQ(SettingsStore::defaultDirectory(), QStringLiteral("/some/where/quarlo"));
    qputenv("XDG_CONFIG_HOME", "relative/dir");
    EXPECT_EQ(SettingsStore::defaultDirectory(), QDir::homePath() + QStringLiteral("/.config/quarlo"));
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(SettingsStore::defaultDirectory(), QDir::homePath() + QStringLiteral("/.config/quarlo"));
    if (!saved.isNull())
        qputenv("XDG_CONFIG_HOME", saved);
}
