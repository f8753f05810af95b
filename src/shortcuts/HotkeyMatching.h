#pragma once
// The one rule deciding whether a key-down fires a shortcut: the key codes are equal and the
// Shift, Control, Alt and Super bits held are exactly the configured ones. Every other bit
// (Caps Lock, numeric pad, anything else stored) is ignored on both sides.
//
//   matchesShortcut({21, Shift | Alt | CapsLock}, {21, Shift | Alt}) == true
//   matchesShortcut({21, Shift | Alt | Super}, {21, Shift | Alt}) == false
#include "platform/KeyPress.h"
#include "settings/HotkeyConfiguration.h"
#include "shortcuts/HotkeyEvent.h"
#include <optional>

namespace quarlo {

bool matchesShortcut(const HotkeyEvent &event, const HotkeyConfiguration &configuration);

// The desktop's key press in virtual key terms; none for a key the key-code table lacks.
std::optional<HotkeyEvent> hotkeyEventFromKeyPress(const KeyPress &press);

} // namespace quarlo
