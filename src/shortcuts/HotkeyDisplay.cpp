#include "shortcuts/HotkeyDisplay.h"

namespace quarlo {

QStringList displayKeys(const HotkeyConfiguration &configuration) {
    return displayKeys(configuration, layoutKeyName);
}

QStringList displayKeys(const HotkeyConfiguration &configuration, const LayoutKeyLookup &layout) {
    QStringList keys = displayModifierKeys(configuration.modifiers);
    if (configuration.keyCode != 0 || !keys.isEmpty())
        keys << keyName(configuration.keyCode, layout);
    return keys;
}

QStringList displayModifierKeys(std::uint64_t modifiers) {
    QStringList keys;
    if (modifiers & ModifierFlag::Super)
        //% "Super"
        keys << qtTrId("modifier.super");
    if (modifiers & ModifierFlag::Alt)
        //% "Alt"
        keys << qtTrId("modifier.alt");
    if (modifiers & ModifierFlag::Control)
        //% "Ctrl"
        keys << qtTrId("modifier.ctrl");
    if (modifiers & ModifierFlag::Shift)
        //% "Shift"
        keys << qtTrId("modifier.shift");
    return keys;
}

} // namespace quarlo
