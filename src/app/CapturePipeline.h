#pragma once
// Runs one capture from request to toast. It remembers the clipboard's change count, starts the
// capture tool (a tool that cannot start gives the "error" toast), waits for the tool in a nested
// event loop (the call does not return before the tool is done, but the program keeps painting),
// and compares the change count: unchanged means cancelled (nothing shown); changed means a sound
// (when enabled in the settings, read afresh) and then a toast — interactive with the clipboard's
// image when there is one, plain otherwise. A request while a capture runs is ignored.
#include "app/CaptureEffects.h"
#include "platform/CaptureTool.h"

#include <QObject>

class ClipboardMonitor;

struct CaptureKind {
    CaptureMode mode;
    const char *messageKey;
    const char *iconName;

    static const CaptureKind area;
    static const CaptureKind window;
};

class CapturePipeline : public QObject {
    Q_OBJECT
public:
    CapturePipeline(CaptureTool &tool, const ClipboardMonitor &clipboard, CaptureEffects &effects,
                    QObject *parent = nullptr);

    void run(const CaptureKind &kind);
    bool isRunning() const { return m_running; }

private:
    CaptureTool &m_tool;
    const ClipboardMonitor &m_clipboard;
    CaptureEffects &m_effects;
    bool m_running = false;
};
