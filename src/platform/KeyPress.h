#pragma once
// One key press as the desktop delivered it: the evdev key code of the physical key and the
// modifier state in the stored modifier word (ModifierFlag bits, plus the lock bits below, which
// shortcut matching ignores).
#include <cstdint>

namespace quarlo {

namespace LockFlag {
inline constexpr std::uint64_t CapsLock = 0x10000;
inline constexpr std::uint64_t NumericPad = 0x200000;
} // namespace LockFlag

struct KeyPress {
    int evdevCode = 0;
    std::uint64_t modifierFlags = 0;

    bool operator==(const KeyPress &) const = default;
};

} // namespace quarlo
