#pragma once
// A shortcut in the accelerator syntax of the desktop portal's GlobalShortcuts interface, as its
// preferred_trigger: modifiers SHIFT, CTRL, ALT and LOGO joined by "+" before the key's keysym
// name on a US layout, e.g. "SHIFT+ALT+4" or "CTRL+LOGO+t". Lock bits are ignored. A key without
// such a name gives nothing (the desktop then asks the person for a trigger).
#include <QString>
#include <cstdint>
#include <optional>

namespace quarlo {

namespace PortalAccelerator {

// `modifierFlags` in the stored modifier word (Shift 0x20000, Control 0x40000, Alt 0x80000,
// Super 0x100000).
std::optional<QString> fromKey(int evdevCode, std::uint64_t modifierFlags);

} // namespace PortalAccelerator

} // namespace quarlo
