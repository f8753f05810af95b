#pragma once
// The interactive picker behind both captures. After start() the tool reports exactly one outcome,
// possibly before start() returns: captured() with the picture (device pixels, the screen's
// device pixel ratio set), cancelled() when the person gave up or the desktop refused, or
// failed() with a sentence for the person when no picture could be taken at all. The tool never
// touches the clipboard; whoever receives captured() decides what happens to the picture, and
// does so before the tool takes its windows down (a Wayland compositor accepts a clipboard offer
// only from a client that still has keyboard focus).
#include <QImage>
#include <QObject>
#include <QString>

namespace quarlo {

// area: the person drags out a rectangle; window: the person picks a window; screen: the whole
// screen under the pointer, at once.
enum class CaptureMode { area, window, screen };

// What the chosen backend can do, for the parts of the interface that describe capture.
struct CaptureCapabilities {
    // Some route to the screen exists in this session.
    bool canCapture = false;
    // Pictures come from the desktop's screenshot service, which may ask the person first.
    bool throughDesktopService = false;
    // The desktop's own picker chooses the window (a Wayland client cannot list windows).
    bool desktopPicksWindow = false;

    bool operator==(const CaptureCapabilities &) const = default;
};

class CaptureTool : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual CaptureCapabilities capabilities() const = 0;
    // A start while a pick runs is ignored (the running pick reports as usual).
    virtual void start(CaptureMode mode) = 0;
    // Ends a running pick as a cancel (cancelled() follows); does nothing when idle.
    virtual void cancel() = 0;

Q_SIGNALS:
    void captured(const QImage &picture);
    void cancelled();
    void failed(const QString &reason);
};

} // namespace quarlo
