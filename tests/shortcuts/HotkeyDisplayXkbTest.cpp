// Key labels read from a real X server's keymap (a private Xvfb; skipped where Xvfb is missing).
#include "platform/XkbKeyboardLayout.h"
#include "shortcuts/KeyCodeTable.h"
#include "shortcuts/KeyName.h"

#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace quarlo;

using namespace Qt::StringLiterals;

namespace {

class XvfbKeymap : public testing::Test {
protected:
    static void SetUpTestSuite() {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            return;
        // Display numbers start high so a desktop's own :0 is never touched; a number another
        // server holds makes Xvfb exit at once, and the next is tried. -displayfd reports the
        // number once the server accepts clients. -noreset: each query opens and closes its own
        // connection, and a server resetting after its last client refuses the next one meanwhile.
        for (int number = 140; number < 240 && display.isEmpty(); ++number) {
            server = new QProcess;
            server->start(QStringLiteral("Xvfb"),
                          {QStringLiteral(":%1").arg(number), QStringLiteral("-displayfd"),
                           QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                           QStringLiteral("-noreset")});
            QByteArray ready;
            while (!ready.contains('\n') && server->waitForReadyRead(10000))
                ready += server->readAllStandardOutput();
            if (!ready.trimmed().isEmpty()) {
                display = QStringLiteral(":") + QString::fromLatin1(ready.trimmed());
                break;
            }
            server->kill();
            server->waitForFinished(3000);
            delete server;
            server = nullptr;
        }
    }
    static void TearDownTestSuite() {
        if (server) {
            server->terminate();
            server->waitForFinished(3000);
            delete server;
            server = nullptr;
        }
    }
    void SetUp() override {
        if (display.isEmpty())
            GTEST_SKIP() << "no Xvfb";
    }

    // What the server's layout names a stored virtual key, the way layoutKeyName does it.
    static std::optional<QString> nameOf(std::uint16_t virtualKey) {
        const std::optional<int> evdev = evdevFromVirtualKey(virtualKey);
        if (!evdev)
            return std::nullopt;
        const std::optional<QString> printed =
            XkbKeyboardLayout::keyTextOnDisplay(display, std::uint32_t(*evdev + 8));
        return printed ? keyLabelFromLayoutText(*printed) : std::nullopt;
    }

    static inline QProcess *server = nullptr;
    static inline QString display;
};

TEST_F(XvfbKeymap, PrintsUnshiftedCharacters) {
    EXPECT_EQ(XkbKeyboardLayout::keyTextOnDisplay(display, 13), u"4"_s);      // the 4 key
    EXPECT_EQ(XkbKeyboardLayout::keyTextOnDisplay(display, 28), u"t"_s);      // T
    EXPECT_EQ(XkbKeyboardLayout::keyTextOnDisplay(display, 9), u"\x1b"_s);    // Escape
    EXPECT_EQ(XkbKeyboardLayout::keyTextOnDisplay(display, 113), u""_s);      // Left arrow prints nothing
    EXPECT_EQ(XkbKeyboardLayout::keyTextOnDisplay(display, 3), std::nullopt); // below the keymap
}

TEST_F(XvfbKeymap, NamesKeysLikeTheKeyCaps) {
    const std::pair<std::uint16_t, std::optional<QString>> cases[] = {
        {21, u"4"_s},       {17, u"T"_s},       {0, u"A"_s},        {23, u"5"_s},       {50, u"`"_s},
        {36, std::nullopt}, {48, std::nullopt}, {49, std::nullopt}, {53, std::nullopt}, {123, std::nullopt},
    };
    for (const auto &[code, expected] : cases)
        EXPECT_EQ(nameOf(code), expected) << code;
}

TEST(XkbKeyboardLayout, NoServerNoAnswer) {
    EXPECT_EQ(XkbKeyboardLayout::keyTextOnDisplay(QStringLiteral(":4711"), 13), std::nullopt);
}

} // namespace
