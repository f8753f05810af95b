#pragma once
// The key monitor of a running recording: an application event filter that sees the key presses
// and modifier changes aimed at the program's own windows, turns them into RecorderEvents
// (native X key code -> virtual key code through the key-code table; Qt modifiers -> the stored
// modifier word) and swallows what the handler asks to swallow.
#include "shortcuts/HotkeyRecorder.h"
#include <QObject>
#include <functional>
#include <optional>
#include <vector>

class QKeyEvent;

namespace quarlo {

class HotkeyRecorderMonitor : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<bool(const RecorderEvent &)>;

    explicit HotkeyRecorderMonitor(Handler handler);
    ~HotkeyRecorderMonitor() override;

    // Stops listening at once; no event reaches the handler afterwards.
    void uninstall();
    bool isInstalled() const { return m_installed; }

    // The events one Qt key event stands for: a modifier key gives a flags change (with the
    // pressed or released key's bit already applied) and, for a press, the key itself.
    static std::vector<RecorderEvent> translate(const QKeyEvent &event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Handler m_handler;
    bool m_installed = false;
};

} // namespace quarlo
