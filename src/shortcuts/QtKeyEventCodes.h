#pragma once
// What a Qt key event aimed at one of our windows means in stored shortcut terms: the virtual key
// code of its physical key (through the key-code table, from X11's native scan code) and the four
// shortcut modifier bits. Both the local shortcut monitor and the recorder read events this way.
#include <QKeyEvent>
#include <cstdint>
#include <optional>

namespace quarlo {

// None when the event carries no X11 key code or the key has no virtual code.
std::optional<std::uint16_t> virtualKeyFromKeyEvent(const QKeyEvent &event);

// Shift, Control, Alt and Super as ModifierFlag bits; nothing else.
std::uint64_t shortcutModifierFlags(Qt::KeyboardModifiers modifiers);

} // namespace quarlo
