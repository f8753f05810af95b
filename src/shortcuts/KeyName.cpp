#include "shortcuts/KeyName.h"

#include "platform/XkbKeyboardLayout.h"
#include "shortcuts/KeyCodeTable.h"

#include <QLocale>
#include <array>
#include <utility>

namespace quarlo {

namespace {

// Symbols and function keys read the same in every language; the worded names are translation ids.
constexpr std::array<std::pair<std::uint16_t, const char16_t *>, 24> kSymbolKeyNames{{
    {36, u"↩"},    {51, u"⌫"},    {117, u"⌦"},   {53, u"⎋"},    {123, u"←"},   {124, u"→"},
    {125, u"↓"},   {126, u"↑"},   {122, u"F1"},  {120, u"F2"},  {99, u"F3"},   {118, u"F4"},
    {96, u"F5"},   {97, u"F6"},   {98, u"F7"},   {100, u"F8"},  {101, u"F9"},  {109, u"F10"},
    {103, u"F11"}, {111, u"F12"}, {105, u"F13"}, {107, u"F14"}, {113, u"F15"}, {106, u"F16"},
}};

constexpr std::array<std::pair<std::uint16_t, const char *>, 8> kWordedKeyNames{{
    //% "Tab"
    {48, QT_TRID_NOOP("key.tab")},
    //% "Space"
    {49, QT_TRID_NOOP("key.space")},
    //% "Print"
    {112, QT_TRID_NOOP("key.print")},
    //% "Insert"
    {114, QT_TRID_NOOP("key.insert")},
    //% "Home"
    {115, QT_TRID_NOOP("key.home")},
    //% "Page Up"
    {116, QT_TRID_NOOP("key.pageUp")},
    //% "End"
    {119, QT_TRID_NOOP("key.end")},
    //% "Page Down"
    {121, QT_TRID_NOOP("key.pageDown")},
}};

} // namespace

std::optional<QString> keyLabelFromLayoutText(const QString &printed) {
    // QString::trimmed strips exactly tab, U+000A-U+000D, U+0085 and the Unicode space, line and
    // paragraph separators.
    const QString trimmed = printed.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // Escape, Delete and Backspace print control characters; the special-key table names them better.
    for (const QChar c : trimmed) {
        if (c.category() == QChar::Other_Control)
            return std::nullopt;
    }
    return trimmed.toUpper();
}

std::optional<QString> layoutKeyName(std::uint16_t keyCode) {
    const std::optional<int> evdev = evdevFromVirtualKey(keyCode);
    if (!evdev)
        return std::nullopt;
    const std::optional<QString> printed =
        XkbKeyboardLayout::keyText(std::uint32_t(*evdev + x11KeycodeOffset));
    if (!printed)
        return std::nullopt;
    return keyLabelFromLayoutText(*printed);
}

std::optional<QString> specialKeyName(std::uint16_t keyCode) {
    for (const auto &[code, name] : kSymbolKeyNames) {
        if (code == keyCode)
            return QString::fromUtf16(name);
    }
    for (const auto &[code, id] : kWordedKeyNames) {
        if (code == keyCode)
            return qtTrId(id);
    }
    return std::nullopt;
}

QString keyName(std::uint16_t keyCode) {
    return keyName(keyCode, layoutKeyName);
}

QString keyName(std::uint16_t keyCode, const LayoutKeyLookup &layout) {
    if (layout) {
        if (std::optional<QString> name = layout(keyCode))
            return *name;
    }
    if (std::optional<QString> name = specialKeyName(keyCode))
        return *name;
    //% "Key %1"
    return qtTrId("key.code").arg(QLocale().toString(keyCode));
}

} // namespace quarlo
