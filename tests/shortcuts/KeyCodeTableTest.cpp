#include "shortcuts/KeyCodeTable.h"

#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

#include <set>

using namespace quarlo;

namespace {

struct Key {
    const char *name;
    std::uint16_t virtualKey;
    int evdev;
};

// Written out independently of the table under test: the keys of a 105-key keyboard with their
// stored virtual codes and their evdev codes.
const Key kKeys[] = {
    {"A", 0, KEY_A},
    {"S", 1, KEY_S},
    {"D", 2, KEY_D},
    {"F", 3, KEY_F},
    {"H", 4, KEY_H},
    {"G", 5, KEY_G},
    {"Z", 6, KEY_Z},
    {"X", 7, KEY_X},
    {"C", 8, KEY_C},
    {"V", 9, KEY_V},
    {"B", 11, KEY_B},
    {"Q", 12, KEY_Q},
    {"W", 13, KEY_W},
    {"E", 14, KEY_E},
    {"R", 15, KEY_R},
    {"Y", 16, KEY_Y},
    {"T", 17, KEY_T},
    {"O", 31, KEY_O},
    {"U", 32, KEY_U},
    {"I", 34, KEY_I},
    {"P", 35, KEY_P},
    {"L", 37, KEY_L},
    {"J", 38, KEY_J},
    {"K", 40, KEY_K},
    {"N", 45, KEY_N},
    {"M", 46, KEY_M},
    {"1", 18, KEY_1},
    {"2", 19, KEY_2},
    {"3", 20, KEY_3},
    {"4", 21, KEY_4},
    {"5", 23, KEY_5},
    {"6", 22, KEY_6},
    {"7", 26, KEY_7},
    {"8", 28, KEY_8},
    {"9", 25, KEY_9},
    {"0", 29, KEY_0},
    {"=", 24, KEY_EQUAL},
    {"-", 27, KEY_MINUS},
    {"]", 30, KEY_RIGHTBRACE},
    {"[", 33, KEY_LEFTBRACE},
    {"'", 39, KEY_APOSTROPHE},
    {";", 41, KEY_SEMICOLON},
    {"\\", 42, KEY_BACKSLASH},
    {",", 43, KEY_COMMA},
    {"/", 44, KEY_SLASH},
    {".", 47, KEY_DOT},
    {"`", 50, KEY_GRAVE},
    {"ISO <>", 10, KEY_102ND},
    {"Return", 36, KEY_ENTER},
    {"Tab", 48, KEY_TAB},
    {"Space", 49, KEY_SPACE},
    {"Delete", 51, KEY_BACKSPACE},
    {"Forward delete", 117, KEY_DELETE},
    {"Escape", 53, KEY_ESC},
    {"Menu", 110, KEY_COMPOSE},
    {"Left", 123, KEY_LEFT},
    {"Right", 124, KEY_RIGHT},
    {"Down", 125, KEY_DOWN},
    {"Up", 126, KEY_UP},
    {"Help/Insert", 114, KEY_INSERT},
    {"Home", 115, KEY_HOME},
    {"End", 119, KEY_END},
    {"Page Up", 116, KEY_PAGEUP},
    {"Page Down", 121, KEY_PAGEDOWN},
    {"F1", 122, KEY_F1},
    {"F2", 120, KEY_F2},
    {"F3", 99, KEY_F3},
    {"F4", 118, KEY_F4},
    {"F5", 96, KEY_F5},
    {"F6", 97, KEY_F6},
    {"F7", 98, KEY_F7},
    {"F8", 100, KEY_F8},
    {"F9", 101, KEY_F9},
    {"F10", 109, KEY_F10},
    {"F11", 103, KEY_F11},
    {"F12", 111, KEY_F12},
    {"F13", 105, KEY_F13},
    {"F14", 107, KEY_F14},
    {"F15", 113, KEY_F15},
    {"F16", 106, KEY_F16},
    {"F17", 64, KEY_F17},
    {"F18", 79, KEY_F18},
    {"F19", 80, KEY_F19},
    {"F20", 90, KEY_F20},
    {"KP 0", 82, KEY_KP0},
    {"KP 1", 83, KEY_KP1},
    {"KP 2", 84, KEY_KP2},
    {"KP 3", 85, KEY_KP3},
    {"KP 4", 86, KEY_KP4},
    {"KP 5", 87, KEY_KP5},
    {"KP 6", 88, KEY_KP6},
    {"KP 7", 89, KEY_KP7},
    {"KP 8", 91, KEY_KP8},
    {"KP 9", 92, KEY_KP9},
    {"KP .", 65, KEY_KPDOT},
    {"KP *", 67, KEY_KPASTERISK},
    {"KP +", 69, KEY_KPPLUS},
    {"KP /", 75, KEY_KPSLASH},
    {"KP -", 78, KEY_KPMINUS},
    {"KP Enter", 76, KEY_KPENTER},
    {"KP =", 81, KEY_KPEQUAL},
    {"Num Lock/Clear", 71, KEY_NUMLOCK},
    {"Right Super", 54, KEY_RIGHTMETA},
    {"Super", 55, KEY_LEFTMETA},
    {"Shift", 56, KEY_LEFTSHIFT},
    {"Caps Lock", 57, KEY_CAPSLOCK},
    {"Alt", 58, KEY_LEFTALT},
    {"Control", 59, KEY_LEFTCTRL},
    {"Right Shift", 60, KEY_RIGHTSHIFT},
    {"Right Alt", 61, KEY_RIGHTALT},
    {"Right Control", 62, KEY_RIGHTCTRL},
    {"Function", 63, KEY_FN},
};

} // namespace

TEST(KeyCodeTableTest, EveryKeyMapsBothWays) {
    for (const Key &key : kKeys) {
        SCOPED_TRACE(key.name);
        EXPECT_EQ(evdevFromVirtualKey(key.virtualKey), key.evdev);
        EXPECT_EQ(virtualKeyFromEvdev(key.evdev), key.virtualKey);
    }
}

TEST(KeyCodeTableTest, TableIsOneToOneAndRoundTrips) {
    std::set<std::uint16_t> virtualKeys;
    std::set<int> evdevCodes;
    for (const KeyCodeEntry &entry : keyCodeTable()) {
        EXPECT_TRUE(virtualKeys.insert(entry.virtualKey).second) << entry.virtualKey;
        EXPECT_TRUE(evdevCodes.insert(entry.evdev).second) << entry.evdev;
        EXPECT_EQ(virtualKeyFromEvdev(*evdevFromVirtualKey(entry.virtualKey)), entry.virtualKey);
    }
    EXPECT_GE(keyCodeTable().size(), std::size(kKeys));
}

TEST(KeyCodeTableTest, UnlistedCodesMapToNothing) {
    for (std::uint16_t virtualKey : {52, 66, 108, 127, 200, 0xffff}) {
        SCOPED_TRACE(virtualKey);
        EXPECT_EQ(evdevFromVirtualKey(virtualKey), std::nullopt);
    }
    for (int evdev : {KEY_RESERVED, KEY_SCROLLLOCK, KEY_PAUSE, -1, 100000}) {
        SCOPED_TRACE(evdev);
        EXPECT_EQ(virtualKeyFromEvdev(evdev), std::nullopt);
    }
}

// Print, the screenshot key of Linux keyboards, sits on a code the original keyboards leave unused.
TEST(KeyCodeTableTest, PrintHasACodeOfItsOwn) {
    EXPECT_EQ(evdevFromVirtualKey(112), KEY_SYSRQ);
    EXPECT_EQ(virtualKeyFromEvdev(KEY_SYSRQ), 112);
    EXPECT_EQ(evdevFromVirtualKey(105), KEY_F13) << "F13 keeps its own key";
}

TEST(KeyCodeTableTest, MatchesTheX11KeycodesOfTheDefaultShortcuts) {
    // Under the evdev keymap the 4 key is X key code 13 and T is 28.
    EXPECT_EQ(*evdevFromVirtualKey(21) + x11KeycodeOffset, 13);
    EXPECT_EQ(*evdevFromVirtualKey(17) + x11KeycodeOffset, 28);
}
