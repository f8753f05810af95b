#include "settings/SettingsStore.h"
#include "core/NotificationCenter.h"
#include "core/Notifications.h"
#include "settings/SettingsCodec.h"

#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray defaultDocument =
    R"({"hotkey":{"keyCode":21,"modifierFlagsRaw":655360},"tabCaptureHotkey":{"keyCode":17,"modifierFlagsRaw":655360},)"
    R"("showDockIcon":true,"copyToClipboard":true,"soundEffectsEnabled":true,"soundEffectsVolume":0.5,"captureSound":"Frog"})";

unsigned modeOf(const QString &path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 0777;
}

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        SettingsStore::shared().setDirectory(dir.file(QStringLiteral("quarlo")));
        NotificationCenter::shared().observe(Notifications::SettingsChanged, &context, [this] { ++posts; });
    }
    void TearDown() override { SettingsStore::shared().setDirectory({}); }
    QString path() const { return SettingsStore::shared().filePath(); }

    test::ScratchDir dir;
    QObject context;
    int posts = 0;
};

} // namespace

TEST_F(SettingsStoreTest, FirstRunGivesDefaults) {
    const Settings s = loadSettings();
    EXPECT_EQ(s, Settings{});
    EXPECT_EQ(s.hotkey, (HotkeyConfiguration{21, 0xA0000}));
    EXPECT_EQ(s.tabCaptureHotkey, (HotkeyConfiguration{17, 0xA0000}));
    EXPECT_TRUE(s.showDockIcon && s.copyToClipboard && s.soundEffectsEnabled);
    EXPECT_EQ(s.soundEffectsVolume, 0.5);
    EXPECT_EQ(s.captureSound, CaptureSound::frog);
}

TEST_F(SettingsStoreTest, SavesTheExactDocumentPrivatelyAndPostsOnce) {
    saveSettings(Settings{});
    EXPECT_EQ(test::readAll(path()), defaultDocument);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(modeOf(path()), 0600u);
    EXPECT_EQ(modeOf(SettingsStore::shared().directory()), 0700u);
    saveSettings(Settings{});
    EXPECT_EQ(posts, 2);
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
        saveSettings(s);
        EXPECT_EQ(loadSettings(), s);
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
        QDir().mkpath(SettingsStore::shared().directory());
        test::writeAll(path(), bytes);
        EXPECT_EQ(loadSettings(), Settings{});
        EXPECT_EQ(test::readAll(path()), bytes);
    }
    EXPECT_EQ(posts, 0);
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
        QDir().mkpath(SettingsStore::shared().directory());
        make();
        struct stat before {};
        ASSERT_EQ(::stat(settingsPath.constData(), &before), 0);
        EXPECT_EQ(loadSettings(), Settings{});
        saveSettings(Settings{});
        struct stat after {};
        ASSERT_EQ(::stat(settingsPath.constData(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
        QFile::remove(path());
        QDir().rmdir(path());
    }
    EXPECT_EQ(posts, 0);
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
    saveSettings(Settings{});
    ASSERT_EQ(posts, 1);

    // Simulate a full disk: writes beyond 16 bytes fail with EFBIG.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit tiny = old;
    tiny.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    Settings changed;
    changed.captureSound = CaptureSound::basso;
    saveSettings(changed);
    setrlimit(RLIMIT_FSIZE, &old);

    EXPECT_EQ(test::readAll(path()), defaultDocument);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(QDir(SettingsStore::shared().directory()).entryList(QDir::Files),
              QStringList{QStringLiteral("Settings.json")});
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
