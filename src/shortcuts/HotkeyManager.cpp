#include "shortcuts/HotkeyManager.h"

#include "platform/KeyGrabber.h"
#include "settings/SettingsStore.h"
#include "shortcuts/HotkeyAvailability.h"
#include "shortcuts/HotkeyMatching.h"
#include "shortcuts/HotkeyRecorder.h"
#include "shortcuts/HotkeyRules.h"
#include "shortcuts/KeyCodeTable.h"
#include "shortcuts/KeyName.h"
#include "shortcuts/LocalKeyMonitor.h"

#include <cstdio>

namespace quarlo {

namespace {

// "Shift+Alt+4": the combination in the names a Linux desktop uses for the modifier keys.
QString describe(const HotkeyConfiguration &configuration) {
    QString text;
    if (configuration.modifiers & ModifierFlag::Control)
        //% "Ctrl"
        text += qtTrId("modifier.ctrl") + QLatin1Char('+');
    if (configuration.modifiers & ModifierFlag::Shift)
        //% "Shift"
        text += qtTrId("modifier.shift") + QLatin1Char('+');
    if (configuration.modifiers & ModifierFlag::Alt)
        //% "Alt"
        text += qtTrId("modifier.alt") + QLatin1Char('+');
    if (configuration.modifiers & ModifierFlag::Super)
        //% "Super"
        text += qtTrId("modifier.super") + QLatin1Char('+');
    return text + keyName(configuration.keyCode);
}

} // namespace

HotkeyManager::HotkeyManager(const SettingsStore &settings, KeyGrabber &grabber,
                             HotkeyAvailability &availability, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_grabber(grabber)
    , m_availability(availability)
    , m_localMonitor(new LocalKeyMonitor(this)) {}

HotkeyManager::~HotkeyManager() {
    unregisterHotkeys();
}

void HotkeyManager::registerHotkeys() {
    unregisterHotkeys();
    m_wantsRegistration = true;
    if (isSuspended())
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
    const auto matches = [configuration](const HotkeyEvent &event) {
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
                               const std::optional<HotkeyEvent> event = hotkeyEventFromKeyPress(press);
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

void HotkeyManager::reportTakenElsewhere(const HotkeyConfiguration &configuration) {
    const QString combination = describe(configuration);
    if (m_reportedTakenElsewhere.contains(combination))
        return;
    m_reportedTakenElsewhere.insert(combination);
    //% "%1 is already taken by another program; Quarlo leaves that shortcut off."
    const QString message =
        qtTrId("%1 is already taken by another program; Quarlo leaves that shortcut off.").arg(combination);
    std::fprintf(stderr, "quarlo: %s\n", qPrintable(message));
}

std::size_t HotkeyManager::localMonitorCount() const {
    return m_localMonitor->count();
}

void HotkeyManager::setSuspended(bool suspended) {
    if (suspended) {
        if (m_suspendCount++ > 0)
            return;
        const bool wanted = m_wantsRegistration;
        unregisterHotkeys();
        m_wantsRegistration = wanted;
        return;
    }
    if (m_suspendCount == 0 || --m_suspendCount > 0)
        return;
    if (m_wantsRegistration)
        registerHotkeys();
}

void HotkeyManager::beginRecording(HotkeyRecorder &recorder) {
    if (m_recorder == &recorder)
        return;
    // Suspended before the other recording ends, so its shortcuts don't come back in between.
    setSuspended(true);
    if (m_recorder)
        m_recorder->cancel(); // ends through endRecording, which clears m_recorder
    m_recorder = &recorder;
}

void HotkeyManager::endRecording(HotkeyRecorder &recorder) {
    if (m_recorder != &recorder)
        return;
    m_recorder = nullptr;
    setSuspended(false);
}

} // namespace quarlo
