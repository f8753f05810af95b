#pragma once
// Which shortcuts may be taken from the whole desktop. A global shortcut takes its combination
// away from every other program, so a key people type with (letters, digits, punctuation, Return,
// Tab, Space, BackSpace, Delete, the arrows and other navigation keys, the keypad, Num Lock,
// Escape) needs Ctrl, Alt or Super held with it; Shift alone is typing too (capitals, selection).
// The function keys F1-F20 and Print are made for commands and may be bound alone.
//
//   refusal({51, 0})                     == HotkeyRefusal::typingKeyAlone   (BackSpace)
//   refusal({21, Shift})                 == HotkeyRefusal::typingKeyAlone
//   refusal({21, Shift | Alt})        == std::nullopt
//   refusal({96, 0}) == refusal({112, 0}) == std::nullopt                     (F5, Print)
#include "settings/HotkeyConfiguration.h"
#include <QString>
#include <cstdint>
#include <optional>

namespace quarlo {

enum class HotkeyRefusal { typingKeyAlone };

// Function keys and Print.
bool mayBeBoundAlone(std::uint16_t keyCode);

// Why `configuration` may not become a global shortcut, or none. The blank record (0, 0), which
// means "no shortcut", is not refused.
std::optional<HotkeyRefusal> refusal(const HotkeyConfiguration &configuration);

// The line shown under a shortcut box for a refusal.
QString refusalText(HotkeyRefusal refusal);

} // namespace quarlo
