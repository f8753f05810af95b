#include "shortcuts/HotkeyRules.h"

#include <gtest/gtest.h>

using namespace quarlo;

using namespace ModifierFlag;

// Which combinations may be taken from the whole desktop.
TEST(HotkeyRules, TypingKeysNeedCtrlAltOrSuper) {
    struct Case {
        const char *what;
        HotkeyConfiguration configuration;
        bool refused;
    };
    const Case cases[] = {
        {"BackSpace", {51, 0}, true},
        {"K", {40, 0}, true},
        {"A (code 0) with Shift", {0, Shift}, true},
        {"digit 4", {21, 0}, true},
        {"Shift+4 types a dollar", {21, Shift}, true},
        {"Return", {36, 0}, true},
        {"Tab", {48, 0}, true},
        {"Space", {49, 0}, true},
        {"left arrow", {123, 0}, true},
        {"Escape", {53, 0}, true},
        {"Num Lock", {71, 0}, true},
        {"keypad 5", {87, 0}, true},
        {"Caps Lock bit is no modifier", {40, 0x10000}, true},
        {"Shift+Alt+4", {21, Shift | Alt}, false},
        {"Ctrl+K", {40, Control}, false},
        {"Super+Space", {49, Super}, false},
        {"Ctrl+A (code 0)", {0, Control}, false},
        {"F1", {122, 0}, false},
        {"F5", {96, 0}, false},
        {"F20", {90, 0}, false},
        {"Print", {112, 0}, false},
        {"Shift+Print", {112, Shift}, false},
        {"Alt+Print", {112, Alt}, false},
        {"the blank record", {0, 0}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(refusal(c.configuration).has_value(), c.refused);
    }
}

TEST(HotkeyRules, ARefusalSaysWhatToHold) {
    const QString text = refusalText(HotkeyRefusal::typingKeyAlone);
    EXPECT_TRUE(text.contains(QLatin1String("Ctrl")));
    EXPECT_TRUE(text.contains(QLatin1String("Super")));
}
