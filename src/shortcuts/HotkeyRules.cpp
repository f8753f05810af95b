#include "shortcuts/HotkeyRules.h"

#include <algorithm>
#include <array>

namespace quarlo {

namespace {
// F1-F20 by their virtual codes, then Print.
constexpr std::array<std::uint16_t, 21> kAloneKeys{122, 120, 99,  118, 96,  97, 98, 100, 101, 109, 103,
                                                   111, 105, 107, 113, 106, 64, 79, 80,  90,  112};
} // namespace

bool mayBeBoundAlone(std::uint16_t keyCode) {
    return std::find(kAloneKeys.begin(), kAloneKeys.end(), keyCode) != kAloneKeys.end();
}

std::optional<HotkeyRefusal> refusal(const HotkeyConfiguration &configuration) {
    const std::uint64_t modifiers = configuration.modifiers & shortcutModifierMask;
    if (configuration.keyCode == 0 && modifiers == 0)
        return std::nullopt;
    if (mayBeBoundAlone(configuration.keyCode))
        return std::nullopt;
    const std::uint64_t commandModifiers = ModifierFlag::Control | ModifierFlag::Alt | ModifierFlag::Super;
    if (modifiers & commandModifiers)
        return std::nullopt;
    return HotkeyRefusal::typingKeyAlone;
}

QString refusalText(HotkeyRefusal refusal) {
    switch (refusal) {
    case HotkeyRefusal::typingKeyAlone:
        //% "Hold Ctrl, Alt or Super with this key: alone it would be taken from typing in every program."
        return qtTrId("shortcut.refused.typingKey");
    }
    return {};
}

} // namespace quarlo
