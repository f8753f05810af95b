#pragma once
// The key caps of a shortcut, left to right: the modifier names as a Linux keyboard labels them
// ("Super", "Alt", "Ctrl", "Shift", translated: "Strg" in German) in that fixed order whatever
// order they were pressed in, then the key's name. Key code 0 is the A key, and a shortcut stored
// with it and modifiers fires on A, so it shows the A cap; only the blank record (0, 0) shows no
// cap. The stored values are the same as ever.
#include "settings/HotkeyConfiguration.h"
#include "shortcuts/KeyName.h"
#include <QStringList>

namespace quarlo {

QStringList displayKeys(const HotkeyConfiguration &configuration);
QStringList displayKeys(const HotkeyConfiguration &configuration, const LayoutKeyLookup &layout);

// The modifier caps alone, as a running recording shows the keys held.
QStringList displayModifierKeys(std::uint64_t modifiers);

} // namespace quarlo
