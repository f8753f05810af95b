#pragma once
// Which installed shortcuts another program holds: the shortcut manager records the outcome of
// every system-wide grab here, and the settings window shows "Taken by another program" under a
// box whose combination is held elsewhere. Only the key code and the four shortcut modifier bits
// count. One per application, owned by the application object and handed to both. Main thread
// only.
#include "settings/HotkeyConfiguration.h"
#include <QObject>
#include <set>
#include <utility>

namespace quarlo {

class HotkeyAvailability : public QObject {
    Q_OBJECT
public:
    explicit HotkeyAvailability(QObject *parent = nullptr);

    bool isHeldElsewhere(const HotkeyConfiguration &configuration) const;
    void setHeldElsewhere(const HotkeyConfiguration &configuration, bool held);

Q_SIGNALS:
    void changed();

private:
    static std::pair<std::uint16_t, std::uint64_t> keyOf(const HotkeyConfiguration &configuration);

    std::set<std::pair<std::uint16_t, std::uint64_t>> m_held;
};

} // namespace quarlo
