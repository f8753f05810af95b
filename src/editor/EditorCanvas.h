#pragma once
// The editor's canvas area: draws the live composition with the compositor at the displayed
// scale (zoom x device pixel ratio), keeping the background layer cached so that dragging,
// rotating, tilting or scaling the screenshot redraws only the screenshot layer. Handles the
// screenshot drag (from the first pixel; wins over the pan), the pan (after 10 points, never
// while the screenshot is dragged), pinch zoom (touchpad gestures and touch pinches) and
// Ctrl + wheel zoom. Loads the background picture off the main thread and keeps a result only
// while the style still names the same picture.
#include "render/CanvasCompositor.h"
#include "style/ScreenshotStyleConfig.h"
#include <QImage>
#include <QPointF>
#include <QUrl>
#include <QWidget>
#include <optional>

class QGestureEvent;
class QNativeGestureEvent;
class QTimer;

namespace quarlo {

class ScreenshotEditorViewModel;

class EditorCanvas : public QWidget {
    Q_OBJECT
public:
    // A pan starts after this many points of movement.
    static constexpr double panThreshold = 10;
    // A pinch reports once its factor has changed by this much.
    static constexpr double pinchThreshold = 0.01;
    // Composed frames are kept below this many pixels; beyond it the frame is drawn enlarged.
    static constexpr double maxFramePixels = 16e6;

    explicit EditorCanvas(ScreenshotEditorViewModel *model, QWidget *parent = nullptr);
    ~EditorCanvas() override;

    bool isDraggingScreenshot() const { return m_drag == Drag::screenshot; }
    SizeD dragOffset() const { return m_dragOffset; }
    // The composition's rectangle in this widget (points).
    QRectF compositionRect() const;
    const std::optional<QImage> &loadedBackgroundImage() const { return m_loadedImage; }

    // The frame for the current state at `devicePixelRatio`, from the cache when unchanged.
    QImage frame(double devicePixelRatio);
    // For the editor showing, its default picture perhaps still decoding: the capture's texture
    // and a canvas are made meanwhile, then the picture is taken in, so that the first paint is
    // the finished canvas and has only the picture layer left to draw.
    void prepareFirstFrame();
    CanvasCompositor &compositor() { return m_compositor; }
    // The longest the previous frame is held while the picture loads again after a change of
    // frame style.
    static constexpr int heldFrameMs = 1000;
    bool isHoldingFrame() const { return m_holdingFrame; }

Q_SIGNALS:
    void draggingScreenshotChanged(bool dragging);
    // A background load finished and was kept (tests wait for it).
    void backgroundImageLoaded();
    // The canvas's first paint ended; emitted once.
    void firstPaintDone();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool event(QEvent *event) override;

private:
    void paintCanvas();
    CanvasInput frameInput(double devicePixelRatio) const;
    enum class Drag { none, screenshot, panCandidate, pan };
    struct FrameKey {
        ScreenshotStyleConfig config;
        SizeD dragOffset;
        qint64 backgroundKey = 0;
        qint64 screenshotKey = 0;
        double deviceScale = 0;
        bool operator==(const FrameKey &) const = default;
    };

    void configChanged();
    void rebuildComposition();
    void backgroundLayerAppeared();
    void startBackgroundLoad(const QUrl &url);
    void releaseHeldFrame();
    void setDrag(Drag drag);
    void pinchChanged(double cumulativeFactor);
    void pinchEnded();
    bool handleNativeGesture(QNativeGestureEvent *event);
    bool handleGesture(QGestureEvent *event);
    double frameScale(double devicePixelRatio) const;
    void updateCursor(QPointF position);
    bool hitsScreenshot(QPointF position) const;

    ScreenshotEditorViewModel *m_model;
    CanvasCompositor m_compositor;
    ScreenshotStyleConfig m_seenConfig;

    std::optional<QImage> m_loadedImage;
    std::optional<QUrl> m_loadedURL;
    std::optional<QUrl> m_requestedURL;

    Drag m_drag = Drag::none;
    QPointF m_pressPosition;
    SizeD m_dragOffset;

    double m_pinchFactor = 1;
    bool m_pinchRecognised = false;

    QImage m_frame;
    std::optional<FrameKey> m_frameKey;
    // After a change of frame style the picture loads again; until it is back (or heldFrameMs
    // passed) the previous frame stays on screen instead of the colour fallback flashing up.
    bool m_holdingFrame = false;
    bool m_painted = false;
    bool m_awaitsStart = false; // m_requestedURL is the default picture, left to prepareFirstFrame()
    QTimer *m_holdTimer = nullptr;
};

} // namespace quarlo
