// Real grabs against a real X server. The X11KeyGrabberOnServer tests need the xcb platform and
// skip anywhere else: CTest runs them on a private Xvfb (X11KeyGrabberOnXvfb), and by hand, with
// DISPLAY set, the launcher test below runs this program again on that server.
#include "RecordingKeyGrabber.h"
#include "TestSupport.h"

#include "platform/X11KeyGrabber.h"
#include "settings/SettingsStore.h"
#include "shortcuts/HotkeyAvailability.h"
#include "shortcuts/HotkeyManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

#include <memory>
#include <vector>

using namespace quarlo;

using namespace ModifierFlag;

namespace {

constexpr std::uint64_t ShiftAlt = Shift | Alt;

bool onX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

bool run(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

bool xdotoolKey(const QString &keys) {
    return run(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
}

// A second X client holding a combination until it is destroyed.
class OtherProgramGrab {
public:
    OtherProgramGrab(int x11Keycode, int mask, bool exact = false) {
        QStringList arguments{QDir::cleanPath(QStringLiteral(QUARLO_TEST_DATA "/../e2e/hold_key_grab.py")),
                              QString::number(x11Keycode), QString::number(mask)};
        if (exact)
            arguments << QStringLiteral("--exact");
        m_process.start(QStringLiteral("python3"), arguments);
        m_process.waitForReadyRead(10000);
        m_grabbed = m_process.readAllStandardOutput().startsWith("grabbed");
    }
    ~OtherProgramGrab() {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
    bool grabbed() const { return m_grabbed; }

private:
    QProcess m_process;
    bool m_grabbed = false;
};

class X11KeyGrabberOnServer : public ::testing::Test {
protected:
    void SetUp() override {
        if (!onX11())
            GTEST_SKIP() << "needs the xcb platform; run through X11KeyGrabberTest.RunsOnTheXServer";
        grabber = X11KeyGrabber::fromApplication();
        ASSERT_NE(grabber, nullptr);
    }

    KeyGrabber::Callback recorder() {
        return [this](const KeyPress &press) { presses.push_back(press); };
    }
    bool waitForPresses(std::size_t count) {
        return test::waitUntil([&] { return presses.size() >= count; }, 5000);
    }

    std::unique_ptr<X11KeyGrabber> grabber;
    std::vector<KeyPress> presses;
};

} // namespace

TEST(X11KeyGrabberTest, RunsOnTheXServer) {
    if (onX11())
        GTEST_SKIP() << "already on the X server";
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    if (!run(QStringLiteral("xdotool"), {QStringLiteral("getmouselocation")}))
        GTEST_SKIP() << "X server or xdotool not reachable";

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=X11KeyGrabberOnServer.*")});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << qPrintable(output);
    EXPECT_TRUE(output.contains(QLatin1String("[  PASSED  ]"))) << qPrintable(output);
    EXPECT_FALSE(output.contains(QLatin1String("[  SKIPPED ]"))) << qPrintable(output);
}

TEST_F(X11KeyGrabberOnServer, DeliversTheGrabbedCombinationInEveryLockState) {
    ASSERT_TRUE(grabber->grab(KEY_4, ShiftAlt, recorder()).token);

    ASSERT_TRUE(xdotoolKey(QStringLiteral("shift+alt+4")));
    ASSERT_TRUE(waitForPresses(1));
    EXPECT_EQ(presses[0], (KeyPress{KEY_4, ShiftAlt}));

    ASSERT_TRUE(xdotoolKey(QStringLiteral("Caps_Lock")));
    ASSERT_TRUE(xdotoolKey(QStringLiteral("shift+alt+4")));
    ASSERT_TRUE(xdotoolKey(QStringLiteral("Caps_Lock")));
    ASSERT_TRUE(waitForPresses(2));
    EXPECT_EQ(presses[1], (KeyPress{KEY_4, ShiftAlt | LockFlag::CapsLock}));

    ASSERT_TRUE(xdotoolKey(QStringLiteral("Num_Lock")));
    ASSERT_TRUE(xdotoolKey(QStringLiteral("shift+alt+4")));
    ASSERT_TRUE(xdotoolKey(QStringLiteral("Num_Lock")));
    ASSERT_TRUE(waitForPresses(3));
    EXPECT_EQ(presses[2], (KeyPress{KEY_4, ShiftAlt}));
}

TEST_F(X11KeyGrabberOnServer, OtherCombinationsAndReleasedGrabsAreNotDelivered) {
    const auto four = grabber->grab(KEY_4, ShiftAlt, recorder()).token;
    ASSERT_TRUE(four);
    ASSERT_TRUE(grabber->grab(KEY_5, ShiftAlt, recorder()).token);

    // Presses arrive in order, so once the later one is seen the earlier one has been decided.
    ASSERT_TRUE(xdotoolKey(QStringLiteral("shift+4")));
    ASSERT_TRUE(xdotoolKey(QStringLiteral("shift+alt+super+4")));
    ASSERT_TRUE(xdotoolKey(QStringLiteral("shift+alt+5")));
    ASSERT_TRUE(waitForPresses(1));
    EXPECT_EQ(presses.back().evdevCode, KEY_5);

    grabber->ungrab(*four);
    ASSERT_TRUE(xdotoolKey(QStringLiteral("shift+alt+4")));
    ASSERT_TRUE(xdotoolKey(QStringLiteral("shift+alt+5")));
    ASSERT_TRUE(waitForPresses(2));
    EXPECT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses.back().evdevCode, KEY_5);
}

TEST_F(X11KeyGrabberOnServer, SharedCombinationLastsUntilItsLastGrabGoes) {
    int first = 0;
    const auto a = grabber->grab(KEY_4, ShiftAlt, [&](const KeyPress &) { ++first; }).token;
    const auto b = grabber->grab(KEY_4, ShiftAlt, recorder()).token;
    ASSERT_TRUE(a && b);
    grabber->ungrab(*a);
    ASSERT_TRUE(xdotoolKey(QStringLiteral("shift+alt+4")));
    ASSERT_TRUE(waitForPresses(1));
    EXPECT_EQ(first, 0);
}

TEST_F(X11KeyGrabberOnServer, CombinationHeldByAnotherProgramFailsAndLeavesNothingBehind) {
    {
        OtherProgramGrab other(KEY_4 + 8, 0x9);
        ASSERT_TRUE(other.grabbed());
        const KeyGrabber::Result result = grabber->grab(KEY_4, ShiftAlt, recorder());
        EXPECT_FALSE(result.token);
        EXPECT_EQ(result.failure, KeyGrabber::Failure::HeldByOtherProgram);
        EXPECT_TRUE(grabber->grab(KEY_T, ShiftAlt, recorder()).token);
    }
    {
        // Only the Num Lock state is taken: the plain state we got must be given back.
        OtherProgramGrab numLockOnly(KEY_5 + 8, 0x9 | 0x10, true);
        ASSERT_TRUE(numLockOnly.grabbed());
        EXPECT_EQ(grabber->grab(KEY_5, ShiftAlt, recorder()).failure,
                  KeyGrabber::Failure::HeldByOtherProgram);
        OtherProgramGrab plain(KEY_5 + 8, 0x9, true);
        EXPECT_TRUE(plain.grabbed());
    }
}

TEST_F(X11KeyGrabberOnServer, HotkeyManagerFiresFromTheKeyboard) {
    test::ScratchDir dir;
    const SettingsStore store(dir.path());
    int area = 0;
    int window = 0;
    HotkeyAvailability availability;
    HotkeyManager manager(store, *grabber, availability);
    manager.screenshotHandler = HotkeyHandler{{21, ShiftAlt}, [&] { ++area; }};
    manager.tabCaptureHandler = HotkeyHandler{{17, ShiftAlt}, [&] { ++window; }};
    manager.registerHotkeys();
    manager.registerHotkeys();

    ASSERT_TRUE(xdotoolKey(QStringLiteral("shift+alt+4")));
    ASSERT_TRUE(xdotoolKey(QStringLiteral("shift+alt+t")));
    ASSERT_TRUE(test::waitUntil([&] { return window == 1; }, 5000));
    EXPECT_EQ(area, 1);

    manager.unregisterHotkeys();
    OtherProgramGrab other(KEY_4 + 8, 0x9); // the X grab is really gone
    EXPECT_TRUE(other.grabbed());
}
