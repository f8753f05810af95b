#pragma once
// The interactive picker behind both captures. start() either fails at once (returns false, and
// nothing else happens) or shows the picker and later emits finished() exactly once: after the
// picture has been put on the clipboard, or after the user cancelled. Callers learn which of the
// two happened from the clipboard, never from the tool.
#include <QObject>

enum class CaptureMode { area, window };

class CaptureTool : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool start(CaptureMode mode) = 0;
    // Ends a running pick as a cancel (finished() follows); does nothing when idle.
    virtual void cancel() = 0;

Q_SIGNALS:
    void finished();
};
