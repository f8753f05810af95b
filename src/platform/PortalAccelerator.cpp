#include "platform/PortalAccelerator.h"

#include <QStringList>
#include <utility>

namespace quarlo {

namespace {

// evdev key codes (linux/input-event-codes.h) and their unshifted keysym names.
constexpr std::pair<int, const char *> keysyms[] = {
    {1, "Escape"},
    {2, "1"},
    {3, "2"},
    {4, "3"},
    {5, "4"},
    {6, "5"},
    {7, "6"},
    {8, "7"},
    {9, "8"},
    {10, "9"},
    {11, "0"},
    {12, "minus"},
    {13, "equal"},
    {14, "BackSpace"},
    {15, "Tab"},
    {16, "q"},
    {17, "w"},
    {18, "e"},
    {19, "r"},
    {20, "t"},
    {21, "y"},
    {22, "u"},
    {23, "i"},
    {24, "o"},
    {25, "p"},
    {26, "bracketleft"},
    {27, "bracketright"},
    {28, "Return"},
    {30, "a"},
    {31, "s"},
    {32, "d"},
    {33, "f"},
    {34, "g"},
    {35, "h"},
    {36, "j"},
    {37, "k"},
    {38, "l"},
    {39, "semicolon"},
    {40, "apostrophe"},
    {41, "grave"},
    {43, "backslash"},
    {44, "z"},
    {45, "x"},
    {46, "c"},
    {47, "v"},
    {48, "b"},
    {49, "n"},
    {50, "m"},
    {51, "comma"},
    {52, "period"},
    {53, "slash"},
    {57, "space"},
    {59, "F1"},
    {60, "F2"},
    {61, "F3"},
    {62, "F4"},
    {63, "F5"},
    {64, "F6"},
    {65, "F7"},
    {66, "F8"},
    {67, "F9"},
    {68, "F10"},
    {87, "F11"},
    {88, "F12"},
    {99, "Print"},
    {102, "Home"},
    {103, "Up"},
    {104, "Prior"},
    {105, "Left"},
    {106, "Right"},
    {107, "End"},
    {108, "Down"},
    {109, "Next"},
    {110, "Insert"},
    {111, "Delete"},
    {119, "Pause"},
    {183, "F13"},
    {184, "F14"},
    {185, "F15"},
    {186, "F16"},
    {187, "F17"},
    {188, "F18"},
    {189, "F19"},
    {190, "F20"},
    {191, "F21"},
    {192, "F22"},
    {193, "F23"},
    {194, "F24"},
    {86, "less"},
    {96, "KP_Enter"},
};

} // namespace

namespace PortalAccelerator {

std::optional<QString> fromKey(int evdevCode, std::uint64_t modifierFlags) {
    const char *name = nullptr;
    for (const auto &[code, keysym] : keysyms) {
        if (code == evdevCode)
            name = keysym;
    }
    if (!name)
        return std::nullopt;
    QStringList parts;
    if (modifierFlags & 0x20000)
        parts << QStringLiteral("SHIFT");
    if (modifierFlags & 0x40000)
        parts << QStringLiteral("CTRL");
    if (modifierFlags & 0x80000)
        parts << QStringLiteral("ALT");
    if (modifierFlags & 0x100000)
        parts << QStringLiteral("LOGO");
    parts << QString::fromLatin1(name);
    return parts.join(QLatin1Char('+'));
}

} // namespace PortalAccelerator

} // namespace quarlo
