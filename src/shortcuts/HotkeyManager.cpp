#include "shortcuts/HotkeyManager.h"

#include "platform/KeyGrabber.h"
#include "settings/SettingsStore.h"
#include "shortcuts/KeyCodeTable.h"
#include "shortcuts/KeyName.h"
#include "shortcuts/LocalKeyMonitor.h"
#include "shortcuts/ShortcutAvailability.h"
#include "shortcuts/ShortcutMatching.h"
#include "shortcuts/ShortcutRules.h"

#include <QSet>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

std::vector<HotkeyManager *> &liveManagers() {
    static std::vector<HotkeyManager *> managers;
    return managers;
}

int &suspendCount() {
    static int count = 0;
    return count;
}

// "Shift+Alt+4": the combination in the names a Linux desktop uses for the modifier keys.
QString describe(const HotkeyConfiguration &configuration) {
    QString text;
    if (configuration.modifiers & ModifierFlag::Control)
        //% "Ctrl"
        text += qtTrId("modifier.ctrl") + QLatin1Char('+');
    if (configuration.modifiers & ModifierFlag::Shift)
        //% "Shift"
        text += qtTrId("modifier.shift") + QLatin1Char('+');
    if (configuration.modifiers & ModifierFlag::Option)
        //% "Alt"
        text += qtTrId("modifier.alt") + QLatin1Char('+');
    if (configuration.modifiers & ModifierFlag::Command)
        //% "Super"
        text += qtTrId("modifier.super") + QLatin1Char('+');
    return text + keyName(configuration.keyCode);
}

} // namespace

HotkeyManager::HotkeyManager(const SettingsStore &settings, KeyGrabber &grabber,
                             ShortcutAvailability &availability, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_grabber(grabber)
    , m_availability(availability)
    , m_localMonitor(new LocalKeyMonitor(this)) {
    liveManagers().push_back(this);
}

HotkeyManager::~HotkeyManager() {
    std::erase(liveManagers(), this);
    unregisterHotkeys();
}

void HotkeyManager::registerHotkeys() {
    unregisterHotkeys();
    m_wantsRegistration = true;
    if (suspendCount() > 0)
        return;
    // The stored record, not what the slot held, is what gets installed.
    install(screenshotHandler, m_settings.settings().hotkey);
    install(tabCaptureHandler, m_settings.settings().tabCaptureHotkey);
}

void HotkeyManager::unregisterHotkeys() {
    uninstall(screenshotHandler);
    uninstall(tabCaptureHandler);
    m_wantsRegistration = false;
}

void HotkeyManager::install(std::optional<HotkeyHandler> &slot, const HotkeyConfiguration &configuration) {
    if (!slot)
        return;
    HotkeyHandler copy = *slot;
    copy.configuration = configuration;

    // The monitors keep their own copies of the configuration and callback as installed.
    const auto matches = [configuration](const ShortcutKeyEvent &event) {
        return matchesShortcut(event, configuration);
    };
    const std::function<void()> callback = copy.onPressed;

    // The blank record (0, 0) shows as "no shortcut", yet 0 is also the A key: a system-wide grab
    // of a plain A would take that letter from every program on the desktop. A typing key stored
    // without Ctrl, Alt or Super (an older recording) is left off for the same reason, also in
    // our own windows, where it would swallow that key from every text field.
    const bool blank = configuration.keyCode == 0 && (configuration.modifiers & shortcutModifierMask) == 0;
    if (blank || refusal(configuration)) {
        slot = std::move(copy);
        return;
    }
    const std::optional<int> evdev = evdevFromVirtualKey(configuration.keyCode);
    if (evdev) {
        const KeyGrabber::Result result =
            m_grabber.grab(*evdev, configuration.modifiers & shortcutModifierMask,
                           [matches, callback](const KeyPress &press) {
                               const std::optional<ShortcutKeyEvent> event = shortcutEventFromKeyPress(press);
                               if (event && matches(*event) && callback)
                                   callback();
                           });
        copy.globalMonitor = result.token;
        if (result.token) {
            // Desktops that list the shortcuts programs hold know each by a stable id.
            const bool area = &slot == &screenshotHandler;
            //% "Screenshot"
            const QString areaName = qtTrId("screenshot");
            //% "Window Capture"
            const QString windowName = qtTrId("window capture");
            m_grabber.describe(*result.token,
                               area ? QStringLiteral("capture-area") : QStringLiteral("capture-window"),
                               area ? areaName : windowName);
        }
        const bool heldElsewhere = result.failure == KeyGrabber::Failure::HeldByOtherProgram;
        m_availability.setHeldElsewhere(configuration, heldElsewhere);
        if (heldElsewhere)
            reportTakenElsewhere(configuration);
    }
    copy.localMonitor = m_localMonitor->add({matches, callback});
    slot = std::move(copy);
}

void HotkeyManager::uninstall(std::optional<HotkeyHandler> &slot) {
    if (!slot)
        return;
    if (slot->globalMonitor)
        m_grabber.ungrab(*slot->globalMonitor);
    if (slot->localMonitor)
        m_localMonitor->remove(*slot->localMonitor);
    slot->globalMonitor.reset();
    slot->localMonitor.reset();
}

void HotkeyManager::reportTakenElsewhere(const HotkeyConfiguration &configuration) const {
    // Once per combination and run: re-registration happens often and must not repeat it.
    static QSet<QString> reported;
    const QString combination = describe(configuration);
    if (reported.contains(combination))
        return;
    reported.insert(combination);
    //% "%1 is already taken by another program; Quarlo leaves that shortcut off."
    const QString message =
        qtTrId("%1 is already taken by another program; Quarlo leaves that shortcut off.").arg(combination);
    std::fprintf(stderr, "quarlo: %s\n", qPrintable(message));
}

std::size_t HotkeyManager::localMonitorCount() const {
    return m_localMonitor->count();
}

void HotkeyManager::setAllSuspended(bool suspended) {
    int &count = suspendCount();
    if (suspended) {
        if (count++ > 0)
            return;
        for (HotkeyManager *manager : liveManagers()) {
            const bool wanted = manager->m_wantsRegistration;
            manager->unregisterHotkeys();
            manager->m_wantsRegistration = wanted;
        }
        return;
    }
    if (count == 0 || --count > 0)
        return;
    const std::vector<HotkeyManager *> managers = liveManagers();
    for (HotkeyManager *manager : managers) {
        if (manager->m_wantsRegistration)
            manager->registerHotkeys();
    }
}
