#include "app/ActivationPolicy.h"

#include "platform/TaskbarVisibility.h"
#include "settings/SettingsStore.h"

ActivationPolicy activationPolicyFor(const Settings &settings) {
    return settings.showDockIcon ? ActivationPolicy::regular : ActivationPolicy::accessory;
}

void applyActivationPolicy() {
    TaskbarVisibility::shared().setWindowsShown(activationPolicyFor(loadSettings()) ==
                                                ActivationPolicy::regular);
}
