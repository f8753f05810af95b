#pragma once
// How visible the program is besides its tray icon. Regular: its windows (editor, settings) show
// in the taskbar and window switcher. Accessory: they are marked to skip taskbar and pager. The
// stored "show dock icon" setting is the only input.
#include "settings/Settings.h"

class TaskbarVisibility;

enum class ActivationPolicy { regular, accessory };

ActivationPolicy activationPolicyFor(const Settings &settings);
// Applies the policy of `settings` to every window, now and later, through `taskbar`.
void applyActivationPolicy(const Settings &settings, TaskbarVisibility &taskbar);
