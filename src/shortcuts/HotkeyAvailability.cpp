#include "shortcuts/HotkeyAvailability.h"

namespace quarlo {

HotkeyAvailability::HotkeyAvailability(QObject *parent)
    : QObject(parent) {}

std::pair<std::uint16_t, std::uint64_t> HotkeyAvailability::keyOf(const HotkeyConfiguration &configuration) {
    return {configuration.keyCode, configuration.modifiers & shortcutModifierMask};
}

bool HotkeyAvailability::isHeldElsewhere(const HotkeyConfiguration &configuration) const {
    return m_held.count(keyOf(configuration)) > 0;
}

void HotkeyAvailability::setHeldElsewhere(const HotkeyConfiguration &configuration, bool held) {
    const bool changedNow =
        held ? m_held.insert(keyOf(configuration)).second : m_held.erase(keyOf(configuration)) > 0;
    if (changedNow)
        Q_EMIT changed();
}

} // namespace quarlo
