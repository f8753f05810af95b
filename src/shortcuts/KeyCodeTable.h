#pragma once
// The one table between the virtual key codes stored in Settings.json (21 = the 4 key, 17 = T,
// 53 = Escape, 36 = Return, modifiers 54-63, ...) and Linux evdev key codes (X11 key code =
// evdev + 8). Both directions read the same table.
#include <cstdint>
#include <optional>

std::optional<int> evdevFromVirtualKey(std::uint16_t virtualKey);
std::optional<std::uint16_t> virtualKeyFromEvdev(int evdevCode);
