#include "app/ActivationPolicy.h"

#include "platform/TaskbarVisibility.h"

ActivationPolicy activationPolicyFor(const Settings &settings) {
    return settings.showDockIcon ? ActivationPolicy::regular : ActivationPolicy::accessory;
}

void applyActivationPolicy(const Settings &settings, TaskbarVisibility &taskbar) {
    taskbar.setWindowsShown(activationPolicyFor(settings) == ActivationPolicy::regular);
}
