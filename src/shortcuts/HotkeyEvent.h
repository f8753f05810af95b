#pragma once
// A key-down as shortcut matching sees it: the virtual key code of the physical key and the
// modifier word of the moment (the four shortcut bits plus any others, such as Caps Lock).
#include <cstdint>

namespace quarlo {

struct HotkeyEvent {
    std::uint16_t keyCode = 0;
    std::uint64_t modifierFlags = 0;

    bool operator==(const HotkeyEvent &) const = default;
};

} // namespace quarlo
