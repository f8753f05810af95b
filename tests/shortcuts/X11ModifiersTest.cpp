#include "platform/X11Modifiers.h"
#include "platform/KeyPress.h"
#include "settings/HotkeyConfiguration.h"

#include <gtest/gtest.h>

using namespace quarlo;

TEST(X11ModifiersTest, FlagsToMask) {
    struct Case {
        std::uint64_t flags;
        std::uint16_t mask;
    };
    const Case cases[] = {
        {0, 0},
        {ModifierFlag::Shift, X11Mask::Shift},
        {ModifierFlag::Control, X11Mask::Control},
        {ModifierFlag::Alt, X11Mask::Mod1},
        {ModifierFlag::Super, X11Mask::Mod4},
        {ModifierFlag::Shift | ModifierFlag::Alt, 0x9},
        {shortcutModifierMask | LockFlag::CapsLock | 0x100,
         X11Mask::Shift | X11Mask::Control | X11Mask::Mod1 | X11Mask::Mod4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.flags);
        EXPECT_EQ(x11ModifiersFromFlags(c.flags), c.mask);
    }
}

TEST(X11ModifiersTest, StateToFlags) {
    // xdotool key shift+alt+4 arrives as 0x9, plus 0x10 with Num Lock, plus 0x2 with Caps Lock.
    const std::uint64_t shiftAlt = ModifierFlag::Shift | ModifierFlag::Alt;
    EXPECT_EQ(modifierFlagsFromX11State(0x9), shiftAlt);
    EXPECT_EQ(modifierFlagsFromX11State(0x9 | X11Mask::Mod2), shiftAlt);
    EXPECT_EQ(modifierFlagsFromX11State(0x9 | X11Mask::Lock), shiftAlt | LockFlag::CapsLock);
    EXPECT_EQ(modifierFlagsFromX11State(X11Mask::Control | X11Mask::Mod4),
              ModifierFlag::Control | ModifierFlag::Super);
}

TEST(X11ModifiersTest, GrabsCoverEveryLockState) {
    EXPECT_EQ(x11LockVariants.size(), 4u);
    EXPECT_EQ(x11LockVariants[3], X11Mask::Lock | X11Mask::Mod2);
}
