#pragma once
// The one drawing of the canvas, for the editor and for the export alike.
//
//     CanvasCompositor compositor;              // one per canvas: it keeps the background cache
//     CanvasInput input{screenshot, style};
//     input.deviceScale = zoom * devicePixelRatio;
//     QImage frame = compositor.compose(input);
//
// compose() returns the canvas (compositionSize points) as a Format_ARGB32_Premultiplied image of
// round(points x deviceScale) pixels; its devicePixelRatio is left at 1 (the caller sets it if it
// wants). Back to front: the background layer (kind, colour adjustments, blur, grain, on-screen
// checkerboard), the screenshot layer (rounded capture on its frame plate, scaled, rotated,
// tilted, moved), then the clip of the whole canvas to continuous corners of canvasCornerRadius.
// Outside that clip, and wherever nothing is drawn in export mode, pixels are fully transparent.
//
// The background layer is cached stage by stage: changing the drag, rotation, tilt, scale, corner
// radius or frame redraws only the screenshot layer and the clip. A null image comes back when
// the canvas has no pixels or is too large to allocate (see CanvasGeometry::canvasPixelSize).
// Main thread (or any one thread at a time); the work inside is spread over the render threads.
#include "render/BackgroundLayerCache.h"
#include "render/CanvasInput.h"
#include <QImage>
#include <array>

namespace quarlo {

class CanvasCompositor {
public:
    CanvasCompositor() = default;

    QImage compose(const CanvasInput &input);
    // The same picture from a compositor used once (the export): the screenshot layer is painted
    // straight onto the background, which no cache keeps, saving a copy of the whole canvas.
    static QImage composeOnce(const CanvasInput &input);
    // An export in two steps, so the background can be drawn while the capture still decodes:
    // the background layer for a capture of `imagePointSize` points (input.screenshot is not
    // read), then the composition onto it. A layer of the wrong size is drawn again.
    static QImage composeBackgroundOnce(const CanvasInput &input, QSizeF imagePointSize);
    static QImage composeOnce(const CanvasInput &input, QImage background);

    BackgroundLayerCache &backgroundCache() { return m_background; }
    // Drops every cached picture (e.g. when the canvas is hidden).
    void clear();
    // Every compositor shares the background picture reduced to its drawn size and the grain
    // plane of the last canvas size (a slider drag redraws at one size); this lets them go, for
    // when no canvas is left to draw (the editor closed).
    static void releaseSharedStages();

private:
    explicit CanvasCompositor(bool keepStages)
        : m_background(keepStages) {}
    QImage draw(const CanvasInput &input, bool keepBackground, QImage prepared = QImage());
    // The capture converted (and shrunk for small zooms) once, reused while it and its drawn size
    // stay the same.
    QImage screenshotTexture(const QImage &screenshot, double deviceFactor);

    BackgroundLayerCache m_background;
    qint64 m_textureSource = 0;
    QSize m_textureSize;
    QImage m_texture;
    // The last two frames' canvases. The frame before the shown one has usually been let go by
    // the time the next is drawn; painting over it spares a fresh canvas (cleared by the kernel
    // and faulted in) for every frame. One still held elsewhere is never drawn over.
    std::array<QImage, 2> m_recentCanvases;
};

} // namespace quarlo
