#include "shortcuts/ShortcutMatching.h"

#include "shortcuts/KeyCodeTable.h"

bool matchesShortcut(const ShortcutKeyEvent &event, const HotkeyConfiguration &configuration) {
    const std::uint64_t required = configuration.modifiers & shortcutModifierMask;
    const std::uint64_t pressed = event.modifierFlags & shortcutModifierMask;
    return pressed == required && event.keyCode == configuration.keyCode;
}

std::optional<ShortcutKeyEvent> shortcutEventFromKeyPress(const KeyPress &press) {
    const std::optional<std::uint16_t> keyCode = virtualKeyFromEvdev(press.evdevCode);
    if (!keyCode)
        return std::nullopt;
    return ShortcutKeyEvent{*keyCode, press.modifierFlags};
}
