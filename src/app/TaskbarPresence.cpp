#include "app/TaskbarPresence.h"

#include "platform/TaskbarVisibility.h"

namespace quarlo {

TaskbarPresence taskbarPresenceFor(const Settings &settings) {
    return settings.showDockIcon ? TaskbarPresence::inTaskbar : TaskbarPresence::trayOnly;
}

void applyTaskbarPresence(const Settings &settings, TaskbarVisibility &taskbar) {
    taskbar.setWindowsShown(taskbarPresenceFor(settings) == TaskbarPresence::inTaskbar);
}

} // namespace quarlo
