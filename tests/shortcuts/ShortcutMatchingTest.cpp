#include "shortcuts/ShortcutMatching.h"
#include "platform/KeyPress.h"

#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

using namespace ModifierFlag;

namespace {
constexpr std::uint64_t ShiftOption = Shift | Option;

struct Case {
    const char *name;
    ShortcutKeyEvent event;
    HotkeyConfiguration configuration;
    bool matches;
};

const Case kCases[] = {
    {"exact", {21, ShiftOption}, {21, ShiftOption}, true},
    {"extra Command", {21, ShiftOption | Command}, {21, ShiftOption}, false},
    {"extra Control", {21, ShiftOption | Control}, {21, ShiftOption}, false},
    {"missing Option", {21, Shift}, {21, ShiftOption}, false},
    {"no modifiers", {21, 0}, {21, ShiftOption}, false},
    {"other key", {17, ShiftOption}, {21, ShiftOption}, false},
    {"Caps Lock ignored", {21, ShiftOption | LockFlag::CapsLock}, {21, ShiftOption}, true},
    {"numeric pad ignored", {21, ShiftOption | LockFlag::NumericPad}, {21, ShiftOption}, true},
    {"device bits ignored", {21, ShiftOption | 0x2 | 0x20 | 0x800000}, {21, ShiftOption}, true},
    {"stored extra bits ignored", {21, ShiftOption}, {21, ShiftOption | 0x100 | LockFlag::CapsLock}, true},
    {"all four", {17, Shift | Control | Option | Command}, {17, Shift | Control | Option | Command}, true},
    {"key alone", {96, 0}, {96, 0}, true},
    {"key alone with Shift", {96, Shift}, {96, 0}, false},
    {"key code 0 matches A", {0, ShiftOption}, {0, ShiftOption}, true},
};
} // namespace

TEST(ShortcutMatchingTest, Cases) {
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(matchesShortcut(c.event, c.configuration), c.matches);
    }
}

TEST(ShortcutMatchingTest, KeyPressTranslatesThroughTheKeyTable) {
    EXPECT_EQ(shortcutEventFromKeyPress({KEY_4, ShiftOption}), (ShortcutKeyEvent{21, ShiftOption}));
    EXPECT_EQ(shortcutEventFromKeyPress({KEY_T, 0}), (ShortcutKeyEvent{17, 0}));
    EXPECT_EQ(shortcutEventFromKeyPress({KEY_SYSRQ, 0}), (ShortcutKeyEvent{112, 0}));
    EXPECT_EQ(shortcutEventFromKeyPress({KEY_SCROLLLOCK, 0}), std::nullopt);
}
