#include "editor/EditorCanvas.h"

#include "editor/CanvasPlacement.h"
#include "editor/EditorPalette.h"
#include "editor/ScreenshotEditorViewModel.h"
#include "render/CanvasGeometry.h"
#include "wallpapers/BackgroundImageLoad.h"
#include "wallpapers/DecodedPictureCache.h"

#include <QGestureEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPinchGesture>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>

namespace quarlo {

namespace {

// One wheel notch with Ctrl zooms by this factor.
constexpr double wheelStepFactor = 1.1;
// Canvas corner radius on screen, points.
constexpr double canvasCornerRadius = 24;

} // namespace

EditorCanvas::EditorCanvas(ScreenshotEditorViewModel *model, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_seenConfig(model->config()) {
    setObjectName(QStringLiteral("editor.canvas"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    grabGesture(Qt::PinchGesture);
    connect(model, &ScreenshotEditorViewModel::configChanged, this, &EditorCanvas::configChanged);
    connect(model, &ScreenshotEditorViewModel::panChangedSignal, this, qOverload<>(&QWidget::update));
    connect(model, &ScreenshotEditorViewModel::imageChanged, this, qOverload<>(&QWidget::update));
}

EditorCanvas::~EditorCanvas() = default;

QRectF EditorCanvas::compositionRect() const {
    const ScreenshotStyleConfig &config = m_model->config();
    const QSizeF points = CanvasGeometry::compositionSize(config, m_model->imagePointSize());
    return CanvasPlacement::compositionRect(QSizeF(size()), m_model->totalPan(), points, config.zoom);
}

void EditorCanvas::configChanged() {
    const ScreenshotStyleConfig &config = m_model->config();
    const ScreenshotStyleConfig seen = m_seenConfig;
    m_seenConfig = config;
    if (config.showMockup != seen.showMockup || config.mockupStyle != seen.mockupStyle) {
        rebuildComposition();
    } else if (config.backgroundType != seen.backgroundType) {
        releaseHeldFrame();
        if (config.backgroundType == BackgroundType::image) {
            backgroundLayerAppeared();
        } else {
            // The picture layer left the screen; it loads afresh when it comes back.
            m_loadedImage.reset();
            m_loadedURL.reset();
            m_requestedURL.reset();
        }
    } else if (config.backgroundImageURL != seen.backgroundImageURL &&
               config.backgroundType == BackgroundType::image) {
        releaseHeldFrame();
        m_loadedImage.reset();
        m_loadedURL.reset();
        m_requestedURL.reset();
        if (config.backgroundImageURL)
            startBackgroundLoad(*config.backgroundImageURL);
    }
    update();
}

void EditorCanvas::rebuildComposition() {
    // A new frame style starts a fresh composition: an unfinished drag is dropped, not applied,
    // and the background picture is loaded again.
    if (m_drag == Drag::screenshot) {
        m_dragOffset = {};
        setDrag(Drag::none);
    }
    const ScreenshotStyleConfig &config = m_model->config();
    const bool showedPicture = config.backgroundType == BackgroundType::image && m_loadedImage &&
                               m_loadedURL == config.backgroundImageURL && !m_frame.isNull();
    m_loadedImage.reset();
    m_loadedURL.reset();
    m_requestedURL.reset();
    backgroundLayerAppeared();
    if (showedPicture && m_requestedURL) {
        m_holdingFrame = true;
        if (!m_holdTimer) {
            m_holdTimer = new QTimer(this);
            m_holdTimer->setSingleShot(true);
            connect(m_holdTimer, &QTimer::timeout, this, &EditorCanvas::releaseHeldFrame);
        }
        m_holdTimer->start(heldFrameMs);
    } else {
        releaseHeldFrame();
        m_frameKey.reset();
    }
}

void EditorCanvas::releaseHeldFrame() {
    if (m_holdTimer)
        m_holdTimer->stop();
    if (!m_holdingFrame)
        return;
    m_holdingFrame = false;
    m_frameKey.reset();
    update();
}

void EditorCanvas::backgroundLayerAppeared() {
    const ScreenshotStyleConfig &config = m_model->config();
    if (config.backgroundType != BackgroundType::image || !config.backgroundImageURL)
        return;
    const QUrl &url = *config.backgroundImageURL;
    if ((m_loadedImage && m_loadedURL == url) || m_requestedURL == url)
        return;
    startBackgroundLoad(url);
}

void EditorCanvas::startBackgroundLoad(const QUrl &url) {
    // The editor's default picture, still decoding as the editor shows: prepareFirstFrame()
    // takes it in before the first paint.
    m_awaitsStart = false;
    if (m_model->isStarting() && m_model->defaultBackgroundURL() == url) {
        m_requestedURL = url;
        m_awaitsStart = true;
        return;
    }
    // A picture decoded already (the editor's default, for its thumbnail) is on the first paint.
    if (std::optional<QImage> kept = m_model->pictures().find(url)) {
        m_requestedURL.reset();
        releaseHeldFrame();
        m_loadedImage = std::move(kept);
        m_loadedURL = url;
        update();
        // Told after the caller returns, as a load on the pool would be.
        QMetaObject::invokeMethod(this, &EditorCanvas::backgroundImageLoaded, Qt::QueuedConnection);
        return;
    }
    m_requestedURL = url;
    auto done = [this](const QUrl &loaded, const std::optional<QImage> &image) {
        // An answer to an older request, or for a picture the style no longer names, is dropped.
        if (m_requestedURL != loaded)
            return;
        m_requestedURL.reset();
        releaseHeldFrame();
        if (m_model->config().backgroundImageURL != loaded)
            return;
        m_loadedImage = image;
        m_loadedURL = loaded;
        update();
        Q_EMIT backgroundImageLoaded();
    };
    loadBackgroundAsync(m_model->pictures(), url, this, done);
}

double EditorCanvas::frameScale(double devicePixelRatio) const {
    const ScreenshotStyleConfig &config = m_model->config();
    double scale = config.zoom / 100 * devicePixelRatio;
    const QSizeF points = CanvasGeometry::compositionSize(config, m_model->imagePointSize());
    const double area = points.width() * points.height();
    if (area > 0 && area * scale * scale > maxFramePixels)
        scale = std::sqrt(maxFramePixels / area);
    return scale;
}

CanvasInput EditorCanvas::frameInput(double devicePixelRatio) const {
    const ScreenshotStyleConfig &config = m_model->config();
    CanvasInput input;
    input.screenshot = m_model->originalImage();
    input.config = config;
    input.isRendering = false;
    input.deviceScale = frameScale(devicePixelRatio);
    input.dragOffset = m_dragOffset;
    input.canvasCornerRadius = canvasCornerRadius;
    if (m_loadedImage && m_loadedURL == config.backgroundImageURL)
        input.backgroundImage = m_loadedImage;
    return input;
}

void EditorCanvas::prepareFirstFrame() {
    if (m_model->isStarting()) {
        // The frame drawn meanwhile is dropped: the compositor keeps the texture, and the next
        // frame is painted over its canvas.
        if (m_frame.isNull() && !compositionRect().isEmpty())
            m_compositor.compose(frameInput(devicePixelRatioF()));
        m_model->finishStart();
    }
    if (!m_awaitsStart)
        return;
    m_awaitsStart = false;
    const std::optional<QUrl> requested = m_requestedURL;
    m_requestedURL.reset();
    const ScreenshotStyleConfig &config = m_model->config();
    if (requested && config.backgroundType == BackgroundType::image && config.backgroundImageURL == requested)
        startBackgroundLoad(*requested);
}

QImage EditorCanvas::frame(double devicePixelRatio) {
    if (m_holdingFrame && !m_frame.isNull())
        return m_frame;
    const ScreenshotStyleConfig &config = m_model->config();
    const CanvasInput input = frameInput(devicePixelRatio);

    FrameKey key{config, m_dragOffset, input.backgroundImage ? input.backgroundImage->cacheKey() : 0,
                 input.screenshot.cacheKey(), input.deviceScale};
    // Zoom only changes the scale, which is in the key; the rest of the record is compared whole.
    if (m_frameKey && *m_frameKey == key && !m_frame.isNull())
        return m_frame;
    m_frame = m_compositor.compose(input);
    m_frameKey = key;
    return m_frame;
}

void EditorCanvas::paintEvent(QPaintEvent *) {
    paintCanvas();
    if (!m_painted) {
        m_painted = true;
        Q_EMIT firstPaintDone();
    }
}

void EditorCanvas::paintCanvas() {
    QPainter painter(this);
    painter.fillRect(rect(), EditorPalette::canvasBackdrop());
    const QRectF target = compositionRect();
    if (target.isEmpty())
        return;
    const double dpr = devicePixelRatioF();
    const QImage image = frame(dpr);
    if (image.isNull())
        return;
    const QSizeF exact = target.size() * dpr;
    if (std::abs(exact.width() - image.width()) < 1.0 && std::abs(exact.height() - image.height()) < 1.0) {
        // Drawn at the displayed scale: blit on whole device pixels, no resampling.
        QImage view = image;
        view.setDevicePixelRatio(dpr);
        const QPointF topLeft(std::round(target.x() * dpr) / dpr, std::round(target.y() * dpr) / dpr);
        painter.drawImage(topLeft, view);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, image);
    }
}

void EditorCanvas::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    m_model->canvasAreaChanged({double(width()), double(height())});
}

void EditorCanvas::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    backgroundLayerAppeared();
}

bool EditorCanvas::hitsScreenshot(QPointF position) const {
    const QRectF rect = compositionRect();
    if (!rect.contains(position))
        return false; // outside the canvas clip nothing of the screenshot is visible
    const ScreenshotStyleConfig &config = m_model->config();
    const QPointF point = CanvasPlacement::toCanvasPoint(position, rect, config.zoom);
    return CanvasGeometry::screenshotLayerContains(config, m_model->imagePointSize(), {}, point);
}

void EditorCanvas::setDrag(Drag drag) {
    const bool wasDragging = isDraggingScreenshot();
    m_drag = drag;
    if (wasDragging != isDraggingScreenshot())
        Q_EMIT draggingScreenshotChanged(isDraggingScreenshot());
}

void EditorCanvas::updateCursor(QPointF position) {
    if (m_drag == Drag::screenshot)
        setCursor(Qt::ClosedHandCursor);
    else if (m_drag == Drag::pan)
        setCursor(Qt::SizeAllCursor);
    else if (hitsScreenshot(position))
        setCursor(Qt::OpenHandCursor);
    else
        unsetCursor();
}

void EditorCanvas::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton || m_drag != Drag::none) {
        event->ignore();
        return;
    }
    m_pressPosition = event->position();
    m_dragOffset = {};
    // The screenshot drag needs no minimum distance and has priority over the pan.
    setDrag(hitsScreenshot(m_pressPosition) ? Drag::screenshot : Drag::panCandidate);
    updateCursor(m_pressPosition);
    event->accept();
}

void EditorCanvas::mouseMoveEvent(QMouseEvent *event) {
    const QPointF delta = event->position() - m_pressPosition;
    switch (m_drag) {
    case Drag::screenshot: {
        // The layer follows the pointer: screen points back to canvas points.
        const double zoom = m_model->config().zoom / 100;
        if (zoom > 0)
            m_dragOffset = {delta.x() / zoom, delta.y() / zoom};
        update();
        break;
    }
    case Drag::panCandidate:
        if (std::hypot(delta.x(), delta.y()) < panThreshold)
            break;
        setDrag(Drag::pan);
        m_model->panChanged({delta.x(), delta.y()});
        break;
    case Drag::pan:
        m_model->panChanged({delta.x(), delta.y()});
        break;
    case Drag::none:
        break;
    }
    updateCursor(event->position());
}

void EditorCanvas::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPointF delta = event->position() - m_pressPosition;
    const Drag drag = m_drag;
    if (drag == Drag::screenshot) {
        const double zoom = m_model->config().zoom / 100;
        const SizeD translation = zoom > 0 ? SizeD{delta.x() / zoom, delta.y() / zoom} : SizeD{};
        ScreenshotStyleConfig next = m_model->config();
        next.screenshotOffset = {next.screenshotOffset.width + translation.width,
                                 next.screenshotOffset.height + translation.height};
        m_dragOffset = {};
        setDrag(Drag::none);
        m_model->setConfig(next);
        update();
    } else {
        setDrag(Drag::none);
        if (drag == Drag::pan)
            m_model->panEnded({delta.x(), delta.y()});
    }
    updateCursor(event->position());
}

void EditorCanvas::wheelEvent(QWheelEvent *event) {
    // Ctrl + wheel is the pinch of mice without a touchpad: each notch is one small pinch.
    if (!(event->modifiers() & Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    const double steps = event->angleDelta().y() / 120.0;
    if (steps != 0)
        m_model->magnify(std::pow(wheelStepFactor, steps));
    event->accept();
}

void EditorCanvas::pinchChanged(double cumulativeFactor) {
    if (!m_pinchRecognised && std::abs(cumulativeFactor - 1) < pinchThreshold)
        return;
    m_pinchRecognised = true;
    m_model->magnify(cumulativeFactor);
}

void EditorCanvas::pinchEnded() {
    m_pinchFactor = 1;
    m_pinchRecognised = false;
}

bool EditorCanvas::handleNativeGesture(QNativeGestureEvent *event) {
    switch (event->gestureType()) {
    case Qt::BeginNativeGesture:
        pinchEnded();
        return true;
    case Qt::ZoomNativeGesture:
        // Qt reports the change since the last event; the model takes the factor since the start.
        m_pinchFactor *= 1 + event->value();
        pinchChanged(m_pinchFactor);
        return true;
    case Qt::EndNativeGesture:
        pinchEnded();
        return true;
    default:
        return false;
    }
}

bool EditorCanvas::handleGesture(QGestureEvent *event) {
    auto *pinch = static_cast<QPinchGesture *>(event->gesture(Qt::PinchGesture));
    if (!pinch)
        return false;
    if (pinch->state() == Qt::GestureStarted)
        pinchEnded();
    if (pinch->changeFlags() & QPinchGesture::ScaleFactorChanged)
        pinchChanged(pinch->totalScaleFactor());
    if (pinch->state() == Qt::GestureFinished || pinch->state() == Qt::GestureCanceled)
        pinchEnded();
    event->accept(pinch);
    return true;
}

bool EditorCanvas::event(QEvent *event) {
    if (event->type() == QEvent::NativeGesture &&
        handleNativeGesture(static_cast<QNativeGestureEvent *>(event)))
        return true;
    if (event->type() == QEvent::Gesture && handleGesture(static_cast<QGestureEvent *>(event)))
        return true;
    return QWidget::event(event);
}

} // namespace quarlo
