#pragma once
// Names of keys as the key caps of the settings window show them. Key codes are the stored
// virtual key codes (21 = the 4 key of the main row, 17 = T), not characters.
//
// keyName never returns an empty text: the current layout's label first, then the fixed table
// of special keys, then "Key N". The layout is asked afresh on every call, so a layout switch
// changes the names at the next redraw.
//
//   keyName(21) == "4" on a US layout; keyName(122) == "F1"; keyName(200) == "Key 200"
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace quarlo {

// Answers what the current layout names a key, or nothing. Tests pass their own.
using LayoutKeyLookup = std::function<std::optional<QString>(std::uint16_t keyCode)>;

// The label the current keyboard layout gives the key with no modifiers held, trimmed and
// upper-cased; none without a layout, for keys printing nothing or only a control character.
std::optional<QString> layoutKeyName(std::uint16_t keyCode);

// The trim and upper-case step of layoutKeyName on the raw text a layout printed.
std::optional<QString> keyLabelFromLayoutText(const QString &printed);

// The fixed names of keys whose printed character is no usable label (Return, arrows, F1...).
std::optional<QString> specialKeyName(std::uint16_t keyCode);

QString keyName(std::uint16_t keyCode);
QString keyName(std::uint16_t keyCode, const LayoutKeyLookup &layout);

} // namespace quarlo
