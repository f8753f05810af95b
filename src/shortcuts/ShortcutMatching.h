#pragma once
// The one rule deciding whether a key-down fires a shortcut: the key codes are equal and the
// Shift, Control, Option and Command bits held are exactly the configured ones. Every other bit
// (Caps Lock, numeric pad, anything else stored) is ignored on both sides.
//
//   matchesShortcut({21, Shift | Option | CapsLock}, {21, Shift | Option}) == true
//   matchesShortcut({21, Shift | Option | Command}, {21, Shift | Option}) == false
#include "platform/KeyPress.h"
#include "settings/HotkeyConfiguration.h"
#include "shortcuts/ShortcutKeyEvent.h"
#include <optional>

bool matchesShortcut(const ShortcutKeyEvent &event, const HotkeyConfiguration &configuration);

// The desktop's key press in virtual key terms; none for a key the key-code table lacks.
std::optional<ShortcutKeyEvent> shortcutEventFromKeyPress(const KeyPress &press);
