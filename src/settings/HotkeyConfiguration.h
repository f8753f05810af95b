#pragma once
// A shortcut: a virtual key code (0 = no key) and the full 64-bit modifier word. Only the four
// bits of shortcutModifierMask mean anything to matching and display, but every bit is stored and
// takes part in equality.
#include <cstdint>

namespace quarlo {

struct HotkeyConfiguration {
    std::uint16_t keyCode = 0;
    std::uint64_t modifiers = 0;

    bool operator==(const HotkeyConfiguration &) const = default;
};

namespace ModifierFlag {
inline constexpr std::uint64_t Shift = 0x20000;
inline constexpr std::uint64_t Control = 0x40000;
inline constexpr std::uint64_t Alt = 0x80000;
inline constexpr std::uint64_t Super = 0x100000;
} // namespace ModifierFlag

inline constexpr std::uint64_t shortcutModifierMask =
    ModifierFlag::Shift | ModifierFlag::Control | ModifierFlag::Alt | ModifierFlag::Super;
static_assert(shortcutModifierMask == 0x1E0000);

} // namespace quarlo
