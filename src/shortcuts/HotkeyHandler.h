#pragma once
// One shortcut: its configuration and what it runs when it fires.
#include "settings/HotkeyConfiguration.h"
#include <functional>

struct HotkeyHandler {
    HotkeyConfiguration configuration;
    std::function<void()> callback;
};
