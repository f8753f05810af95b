#include "shortcuts/ShortcutDisplay.h"

#include <array>
#include <utility>

QStringList displayKeys(const HotkeyConfiguration &configuration) {
    return displayKeys(configuration, layoutKeyName);
}

QStringList displayKeys(const HotkeyConfiguration &configuration, const LayoutKeyLookup &layout) {
    static constexpr std::array<std::pair<std::uint64_t, char16_t>, 4> kSymbols{{
        {ModifierFlag::Command, u'⌘'},
        {ModifierFlag::Option, u'⌥'},
        {ModifierFlag::Control, u'⌃'},
        {ModifierFlag::Shift, u'⇧'},
    }};
    QStringList keys;
    for (const auto &[flag, symbol] : kSymbols) {
        if (configuration.modifiers & flag)
            keys << QString(QChar(symbol));
    }
    if (configuration.keyCode != 0)
        keys << keyName(configuration.keyCode, layout);
    return keys;
}
