#pragma once
// Pure geometry of the canvas: its size, the screenshot layer's size, scale and full transform,
// the export frame and the gradient geometry. No drawing and no state; every function accepts any
// value the editor's controls can produce (0 for padding, imageScale and scale included).
//
// Coordinates: canvas points with (0, 0) at the top-left and y downwards. The screenshot layer's
// local space has (0, 0) at the top-left of its content (the image plus its frame padding).
#include "style/ScreenshotStyleConfig.h"
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QTransform>
#include <optional>

namespace quarlo {

namespace CanvasGeometry {

// 6 x mockupBorderSize when a border or glass frame is shown, else 0.
double mockupAllowance(const ScreenshotStyleConfig &config);

// The canvas in points: the social preset's size when one is chosen, else the image plus twice
// the padding plus the frame allowance.
QSizeF compositionSize(const ScreenshotStyleConfig &config, QSizeF imagePointSize);

// The largest canvas drawn, in pixels (about 600 MB); a larger one gives nothing.
inline constexpr qint64 maxCanvasPixels = 150'000'000;
// round(points x deviceScale) on each side; nothing when a side is below 1 pixel or above 32767,
// the area exceeds maxCanvasPixels, or a value is not finite.
std::optional<QSize> canvasPixelSize(QSizeF points, double deviceScale);

// The export frame in points. It is the canvas itself, whatever the rotation and scale: only the
// screenshot layer turns and grows, so the exported picture is exactly the composition shown.
QSizeF exportFrame(const ScreenshotStyleConfig &config, QSizeF imagePointSize);

// min((pw - 40) / (iw + 2p), (ph - 40) / (ih + 2p), 1) x imageScale / 100 for a social preset.
double socialFitScale(const ScreenshotStyleConfig &config, QSizeF imagePointSize);
// imageScale / 100 without a social preset, socialFitScale with one.
double screenshotScale(const ScreenshotStyleConfig &config, QSizeF imagePointSize);

// Whether the frame padding applies (border or glass frame shown).
bool hasFramePlate(const ScreenshotStyleConfig &config);
// 3 x mockupBorderSize with a frame plate, else 0.
double framePadding(const ScreenshotStyleConfig &config);
// The screenshot layer's content before any transform: the image plus the frame padding.
QSizeF screenshotLayerSize(const ScreenshotStyleConfig &config, QSizeF imagePointSize);
// Where the image sits inside the layer (local coordinates).
QRectF imageRectInLayer(const ScreenshotStyleConfig &config, QSizeF imagePointSize);
// The frame plate's corner radius: borderRadius + 1.5 x mockupBorderSize.
double plateCornerRadius(const ScreenshotStyleConfig &config);

// Distance from the eye to the layer's plane for the tilt, in points: the larger side of the
// scaled layer, so the tilt looks the same for any capture size and device scale.
double tiltDistance(QSizeF scaledLayerSize);
// Rotation about the horizontal (x) and then the vertical (y) axis through the origin, projected
// with the eye at `distance` in front of the plane. Identity when both angles are 0.
QTransform tiltTransform(double rotationXDegrees, double rotationYDegrees, double distance);

// Layer-local points -> canvas pixels at `deviceScale` (canvas points when 1): centre the content
// on the canvas centre, scale (screenshotScale, then scale), rotate, tilt about x, tilt about y,
// then move by screenshotOffset + dragOffset. Hit-testing the drag uses this with the rectangle
// QRectF(QPointF(), screenshotLayerSize(...)).
QTransform screenshotLayerTransform(const ScreenshotStyleConfig &config, QSizeF imagePointSize,
                                    SizeD dragOffset = {}, double deviceScale = 1);
// Whether `canvasPoint` (canvas points) falls on the transformed layer's whole rectangle.
bool screenshotLayerContains(const ScreenshotStyleConfig &config, QSizeF imagePointSize, SizeD dragOffset,
                             QPointF canvasPoint);

// Linear gradient end points in a w x h rectangle: unit points (0.5 -/+ 0.5 cos t, 0.5 -/+ 0.5 sin t)
// with t = (angle - 90) degrees, stretched with the rectangle.
struct LinearGradientPoints {
    QPointF start;
    QPointF end;
    bool operator==(const LinearGradientPoints &) const = default;
};
LinearGradientPoints linearGradientPoints(QSizeF size, double angleDegrees);
// The radial gradient's end radius: 0.7 x max(w, h).
double radialGradientRadius(QSizeF size);

} // namespace CanvasGeometry

} // namespace quarlo
