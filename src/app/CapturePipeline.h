#pragma once
// Runs one capture from request to toast. It starts the capture tool and waits for its outcome in
// a nested event loop (the call does not return before the tool is done, but the program keeps
// painting), then decides from that outcome alone:
//   cancelled, or a picture that is empty        -> nothing
//   a picture                                    -> clipboard, sound (when enabled in the settings,
//                                                   as they are then), interactive toast with Edit
//   a picture, "Copy captures to the clipboard" off -> the same without the clipboard; the toast
//                                                   says "Captured"
//   failed                                       -> plain "error" toast carrying the tool's reason
// The picture goes to the clipboard the moment the tool reports it, while the tool's windows are
// still up. A request while a capture runs is ignored. Before the pick starts, our own toast and
// menu leave the screen, and the desktop gets repaintSettleMs to repaint what they covered.
#include "app/CaptureEffects.h"
#include "platform/CaptureTool.h"
#include "settings/HotkeyConfiguration.h"

#include <QObject>
#include <optional>

class QEventLoop;

namespace quarlo {

class ClipboardImage;
class HotkeyManager;
class SavedStylesStore;
class SettingsStore;

struct CaptureKind {
    CaptureMode mode;
    const char *messageKey;
    const char *iconName;

    static const CaptureKind area;
    static const CaptureKind window;
    static const CaptureKind screen;
};

class CapturePipeline : public QObject {
    Q_OBJECT
public:
    // Every reference outlives the pipeline; the settings, the preferences and the style marked
    // for new captures are read from the stores at each capture. `hotkeys` is suspended while
    // the picker needs the keys of its shortcuts (see takesPickerKey).
    CapturePipeline(CaptureTool &tool, ClipboardImage &clipboard, CaptureEffects &effects,
                    const SettingsStore &settings, const SavedStylesStore &savedStyles,
                    HotkeyManager &hotkeys, QObject *parent = nullptr);

    // `delaySeconds` (else the delay of the preferences) passes first, with a countdown.
    void run(const CaptureKind &kind, std::optional<int> delaySeconds = std::nullopt);
    bool isRunning() const { return m_running; }
    // Ends a running countdown without a capture (Escape, a click on the disc); otherwise nothing.
    void cancelCountdown();
    bool isCountingDown() const { return m_countdown != nullptr; }

    static constexpr const char *errorIcon = "xmark.circle.fill";
    // The longest delay a request may ask for (the command line's --delay).
    static constexpr int maxDelaySeconds = 60;
    // Whether a global shortcut sits on a key the picker uses itself (Escape, Space); while the
    // picker is open such shortcuts are taken down.
    static bool takesPickerKey(const HotkeyConfiguration &shortcut);
    // How long the desktop gets to repaint after our toast or menu went, before the freeze.
    static constexpr int repaintSettleMs = 80;
    // After a pick, how long until the memory it freed is returned to the system.
    static constexpr int memoryReleaseDelayMs = 500;

private:
    // Shows the countdown for `seconds`; false when it was cancelled or the application quit.
    bool countDown(int seconds);

    CaptureTool &m_tool;
    ClipboardImage &m_clipboard;
    CaptureEffects &m_effects;
    const SettingsStore &m_settings;
    const SavedStylesStore &m_savedStyles;
    HotkeyManager &m_hotkeys;
    bool m_running = false;
    QEventLoop *m_countdown = nullptr; // the second being waited for, while counting down
};

} // namespace quarlo
