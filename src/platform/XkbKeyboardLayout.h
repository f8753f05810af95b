#pragma once
// What a key prints under the X server's current keyboard layout with no modifiers held, read
// through xkbcommon. The keymap and the active layout group are fetched from the server on every
// call, so a layout switch shows at the next query; nothing is cached. Without an X11 connection
// (offscreen, Wayland without a keymap) there is no answer.
#include <QString>
#include <cstdint>
#include <optional>

namespace quarlo {

class XkbKeyboardLayout {
public:
    // `x11KeyCode` is the X key code (evdev code + 8). The text is returned raw: control
    // characters and whitespace included; an empty text means the key prints nothing.
    static std::optional<QString> keyText(std::uint32_t x11KeyCode);

    // The same against a display of its own (":99"), through a private connection.
    static std::optional<QString> keyTextOnDisplay(const QString &displayName, std::uint32_t x11KeyCode);
};

} // namespace quarlo
