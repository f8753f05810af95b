#include "shortcuts/ShortcutAvailability.h"

ShortcutAvailability::ShortcutAvailability(QObject *parent)
    : QObject(parent) {}

std::pair<std::uint16_t, std::uint64_t>
ShortcutAvailability::keyOf(const HotkeyConfiguration &configuration) {
    return {configuration.keyCode, configuration.modifiers & shortcutModifierMask};
}

bool ShortcutAvailability::isHeldElsewhere(const HotkeyConfiguration &configuration) const {
    return m_held.count(keyOf(configuration)) > 0;
}

void ShortcutAvailability::setHeldElsewhere(const HotkeyConfiguration &configuration, bool held) {
    const bool changedNow =
        held ? m_held.insert(keyOf(configuration)).second : m_held.erase(keyOf(configuration)) > 0;
    if (changedNow)
        Q_EMIT changed();
}
