#pragma once
// One shortcut: its configuration, what it runs when it fires, and the tokens of the two key
// monitors installed for it (absent while none is installed). The global monitor sees presses
// aimed at other programs' windows, the local one presses aimed at ours.
#include "settings/HotkeyConfiguration.h"
#include <cstdint>
#include <functional>
#include <optional>

namespace quarlo {

struct HotkeyHandler {
    using MonitorToken = std::uint64_t;

    HotkeyConfiguration configuration;
    std::function<void()> onPressed;
    std::optional<MonitorToken> globalMonitor = std::nullopt;
    std::optional<MonitorToken> localMonitor = std::nullopt;
};

} // namespace quarlo
