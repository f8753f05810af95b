#pragma once
// The picker for an X11 desktop. start() freezes every screen (one grab each), then shows one
// overlay per screen over its frozen picture; the keyboard goes to the overlay under the pointer.
// A dragged area is cut from the frozen picture of its screen, so it shows the desktop as it was
// when the capture began. A picked window should show that window alone: when other windows
// overlap it, the overlays go, the window is raised and its frame is grabbed from the screen once
// it has come up and repainted (a bounded wait); without a way to raise it, or when it went away,
// the frozen picture is cut instead; after the grab the windows that covered it are put back over
// it. The picture (device pixels, with the screen's device pixel
// ratio set) is reported with captured() while the overlays are still up. start() fails when a
// screen cannot be grabbed. The overlays and their frozen pictures on the X server are kept for
// a minute after a pick, so that the next one shows at once, writing into memory the server
// already has.
#include "platform/CaptureTool.h"
#include "platform/X11WindowStack.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <vector>

class QScreen;

namespace quarlo {

class CaptureOverlay;
class X11FrozenScreen;

class X11CaptureTool : public CaptureTool {
    Q_OBJECT
public:
    explicit X11CaptureTool(QObject *parent = nullptr);
    ~X11CaptureTool() override;

    CaptureCapabilities capabilities() const override { return {true, false, false}; }
    void start(CaptureMode mode) override;
    void cancel() override;

    bool isRunning() const { return !m_overlays.isEmpty() || m_raise; }
    // The overlays of the running pick (for tests and measurements).
    QList<CaptureOverlay *> overlays() const;

private:
    struct Raise;

    // A new overlay, or `reuse`, an overlay of the last pick on the same screen, made ready again.
    CaptureOverlay *makeOverlay(QScreen *screen, CaptureOverlay *reuse);
    void take(CaptureOverlay *overlay, const QRect &points);
    void takeWindow(CaptureOverlay *overlay, std::size_t window, const QRect &points);
    void settle();
    void deliver(QImage image);
    void restoreStacking();
    void toggleMode();
    void finish();

    CaptureMode m_mode = CaptureMode::area;
    QList<QPointer<CaptureOverlay>> m_overlays;
    // The desktop's windows when the pick began, topmost first.
    std::vector<X11WindowStack::TopLevel> m_windows;
    std::unique_ptr<Raise> m_raise;
    QTimer m_settleTimer;
    // Each overlay's windows as indices into m_windows.
    QHash<CaptureOverlay *, std::vector<std::size_t>> m_desktopIndices;
    // The last pick's overlays (hidden) and pictures on the X server, one per screen, until
    // m_keepTimer fires.
    QList<QPointer<CaptureOverlay>> m_spare;
    std::vector<std::unique_ptr<X11FrozenScreen>> m_kept;
    QTimer m_keepTimer;
};

} // namespace quarlo
