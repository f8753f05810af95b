#include "shortcuts/QtKeyEventCodes.h"

#include "settings/HotkeyConfiguration.h"
#include "shortcuts/KeyCodeTable.h"

namespace quarlo {

std::optional<std::uint16_t> virtualKeyFromKeyEvent(const QKeyEvent &event) {
    const int x11KeyCode = int(event.nativeScanCode());
    if (x11KeyCode <= x11KeycodeOffset)
        return std::nullopt;
    return virtualKeyFromEvdev(x11KeyCode - x11KeycodeOffset);
}

std::uint64_t shortcutModifierFlags(Qt::KeyboardModifiers modifiers) {
    std::uint64_t flags = 0;
    if (modifiers & Qt::ShiftModifier)
        flags |= ModifierFlag::Shift;
    if (modifiers & Qt::ControlModifier)
        flags |= ModifierFlag::Control;
    if (modifiers & Qt::AltModifier)
        flags |= ModifierFlag::Alt;
    if (modifiers & Qt::MetaModifier)
        flags |= ModifierFlag::Super;
    return flags;
}

} // namespace quarlo
