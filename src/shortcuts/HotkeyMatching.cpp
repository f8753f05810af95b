#include "shortcuts/HotkeyMatching.h"

#include "shortcuts/KeyCodeTable.h"

namespace quarlo {

bool matchesShortcut(const HotkeyEvent &event, const HotkeyConfiguration &configuration) {
    const std::uint64_t required = configuration.modifiers & shortcutModifierMask;
    const std::uint64_t pressed = event.modifierFlags & shortcutModifierMask;
    return pressed == required && event.keyCode == configuration.keyCode;
}

std::optional<HotkeyEvent> hotkeyEventFromKeyPress(const KeyPress &press) {
    const std::optional<std::uint16_t> keyCode = virtualKeyFromEvdev(press.evdevCode);
    if (!keyCode)
        return std::nullopt;
    return HotkeyEvent{*keyCode, press.modifierFlags};
}

} // namespace quarlo
