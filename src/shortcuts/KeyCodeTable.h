#pragma once
// The one table between the virtual key codes stored in Settings.json (21 = the 4 key, 17 = T,
// 53 = Escape, 36 = Return, modifiers 54-63, ...) and Linux evdev key codes (X11 key code =
// evdev + 8). Both directions read the same table, which is one-to-one: every listed key maps
// there and back to itself, and a code that is not listed maps to nothing.
//
// It covers every key of a 105-key PC keyboard that has a virtual code (letters, digits,
// punctuation, the ISO key beside left Shift, editing and navigation keys, F1-F20, the keypad,
// the modifiers), by position, not by what the layout prints. Print (the Linux screenshot key)
// has 112, a code the original platform leaves unused; Scroll Lock and Pause are absent.
//
//   evdevFromVirtualKey(21);  // KEY_4 (5)
//   virtualKeyFromEvdev(20);  // KEY_T -> 17
#include <cstdint>
#include <optional>
#include <span>

namespace quarlo {

struct KeyCodeEntry {
    std::uint16_t virtualKey = 0;
    int evdev = 0;

    bool operator==(const KeyCodeEntry &) const = default;
};

std::optional<int> evdevFromVirtualKey(std::uint16_t virtualKey);
std::optional<std::uint16_t> virtualKeyFromEvdev(int evdevCode);

// Every entry, in virtual key order.
std::span<const KeyCodeEntry> keyCodeTable();

// X11 key codes are evdev codes shifted by 8 under the evdev keymap X servers use on Linux.
inline constexpr int x11KeycodeOffset = 8;

} // namespace quarlo
