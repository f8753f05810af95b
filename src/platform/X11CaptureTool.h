#pragma once
// The picker for an X11 desktop. start() freezes every screen (one grab each), then shows one
// overlay per screen over its frozen picture; the keyboard goes to the overlay under the pointer.
// The chosen rectangle is cut from the frozen picture of its screen, so the capture shows the
// desktop as it was when the capture began. The picture (device pixels, with the screen's device
// pixel ratio set) goes on the clipboard as CapturedImageMimeData, PNG-encoded by `encoder`.
// start() fails when a screen cannot be grabbed, or while a pick is already running.
#include "platform/CaptureTool.h"
#include "platform/CapturedImageMimeData.h"

#include <QList>
#include <QPointer>

class CaptureOverlay;

class X11CaptureTool : public CaptureTool {
    Q_OBJECT
public:
    explicit X11CaptureTool(CapturedImageMimeData::Encoder encoder, QObject *parent = nullptr);
    ~X11CaptureTool() override;

    bool start(CaptureMode mode) override;
    void cancel() override;

    bool isRunning() const { return !m_overlays.isEmpty(); }
    // The overlays of the running pick (for tests and measurements).
    QList<CaptureOverlay *> overlays() const;

private:
    void take(CaptureOverlay *overlay, const QRect &points);
    void toggleMode();
    void finish();

    CapturedImageMimeData::Encoder m_encoder;
    CaptureMode m_mode = CaptureMode::area;
    QList<QPointer<CaptureOverlay>> m_overlays;
};
