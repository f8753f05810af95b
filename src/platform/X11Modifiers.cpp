#include "platform/X11Modifiers.h"

#include "platform/KeyPress.h"
#include "settings/HotkeyConfiguration.h"

namespace quarlo {

namespace {
struct Pair {
    std::uint64_t flag;
    std::uint16_t mask;
};
constexpr std::array<Pair, 4> kPairs = {{
    {ModifierFlag::Shift, X11Mask::Shift},
    {ModifierFlag::Control, X11Mask::Control},
    {ModifierFlag::Alt, X11Mask::Mod1},
    {ModifierFlag::Super, X11Mask::Mod4},
}};
} // namespace

std::uint16_t x11ModifiersFromFlags(std::uint64_t flags) {
    std::uint16_t mask = 0;
    for (const Pair &p : kPairs) {
        if (flags & p.flag)
            mask |= p.mask;
    }
    return mask;
}

std::uint64_t modifierFlagsFromX11State(std::uint16_t state) {
    std::uint64_t flags = 0;
    for (const Pair &p : kPairs) {
        if (state & p.mask)
            flags |= p.flag;
    }
    if (state & X11Mask::Lock)
        flags |= LockFlag::CapsLock;
    return flags;
}

} // namespace quarlo
