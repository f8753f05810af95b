#include "shortcuts/HotkeyMatching.h"
#include "platform/KeyPress.h"

#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

using namespace quarlo;

using namespace ModifierFlag;

namespace {
constexpr std::uint64_t ShiftAlt = Shift | Alt;

struct Case {
    const char *name;
    HotkeyEvent event;
    HotkeyConfiguration configuration;
    bool matches;
};

const Case kCases[] = {
    {"exact", {21, ShiftAlt}, {21, ShiftAlt}, true},
    {"extra Super", {21, ShiftAlt | Super}, {21, ShiftAlt}, false},
    {"extra Control", {21, ShiftAlt | Control}, {21, ShiftAlt}, false},
    {"missing Alt", {21, Shift}, {21, ShiftAlt}, false},
    {"no modifiers", {21, 0}, {21, ShiftAlt}, false},
    {"other key", {17, ShiftAlt}, {21, ShiftAlt}, false},
    {"Caps Lock ignored", {21, ShiftAlt | LockFlag::CapsLock}, {21, ShiftAlt}, true},
    {"numeric pad ignored", {21, ShiftAlt | LockFlag::NumericPad}, {21, ShiftAlt}, true},
    {"device bits ignored", {21, ShiftAlt | 0x2 | 0x20 | 0x800000}, {21, ShiftAlt}, true},
    {"stored extra bits ignored", {21, ShiftAlt}, {21, ShiftAlt | 0x100 | LockFlag::CapsLock}, true},
    {"all four", {17, Shift | Control | Alt | Super}, {17, Shift | Control | Alt | Super}, true},
    {"key alone", {96, 0}, {96, 0}, true},
    {"key alone with Shift", {96, Shift}, {96, 0}, false},
    {"key code 0 matches A", {0, ShiftAlt}, {0, ShiftAlt}, true},
};
} // namespace

TEST(HotkeyMatchingTest, Cases) {
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(matchesShortcut(c.event, c.configuration), c.matches);
    }
}

TEST(HotkeyMatchingTest, KeyPressTranslatesThroughTheKeyTable) {
    EXPECT_EQ(hotkeyEventFromKeyPress({KEY_4, ShiftAlt}), (HotkeyEvent{21, ShiftAlt}));
    EXPECT_EQ(hotkeyEventFromKeyPress({KEY_T, 0}), (HotkeyEvent{17, 0}));
    EXPECT_EQ(hotkeyEventFromKeyPress({KEY_SYSRQ, 0}), (HotkeyEvent{112, 0}));
    EXPECT_EQ(hotkeyEventFromKeyPress({KEY_SCROLLLOCK, 0}), std::nullopt);
}
