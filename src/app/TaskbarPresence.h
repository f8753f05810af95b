#pragma once
// How visible the program is besides its tray icon. inTaskbar: its windows (editor, settings) show
// in the taskbar and window switcher. trayOnly: they are marked to skip taskbar and pager. The
// stored "show dock icon" setting is the only input.
#include "settings/Settings.h"

namespace quarlo {

class TaskbarVisibility;

enum class TaskbarPresence { inTaskbar, trayOnly };

TaskbarPresence taskbarPresenceFor(const Settings &settings);
// Applies the taskbar presence of `settings` to every window, now and later, through `taskbar`.
void applyTaskbarPresence(const Settings &settings, TaskbarVisibility &taskbar);

} // namespace quarlo
