#pragma once
// Pure geometry of the capture picker.
//
// Three coordinate systems meet here. X11 reports windows in device pixels of the whole desktop;
// Qt places each screen at its device-pixel origin but measures inside it in logical points
// (pixels / device pixel ratio); the frozen grab of a screen is in device pixels from that
// screen's corner. A capture of n pixels on a screen of ratio r is n / r points.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

namespace quarlo {

namespace CaptureGeometry {

// The rectangle spanned by a drag from `a` to `b`, in either direction: a drag from (200,150) to
// (600,450) is 400 x 300 (QRect(topLeft, bottomRight) would make it 401 x 301).
QRect rectFromDrag(QPoint a, QPoint b);
// The same on an overlay of `bounds` points: a corner on the last column or row takes that column
// or row in, so a drag from corner to corner of a 1920 x 1080 screen is 1920 x 1080 (the pointer
// can never go one past the last pixel). The result stays within the bounds.
QRect rectFromDrag(QPoint a, QPoint b, QSize bounds);

// A rectangle in points of a screen-local overlay, as device pixels of that screen's grab,
// clipped to the grab.
QRect toGrabPixels(const QRect &points, qreal devicePixelRatio, QSize grabSize);

// A rectangle in desktop device pixels (as X11 gives) as points local to the screen whose
// geometry is `screenGeometry` (Qt's logical geometry, whose origin is in device pixels).
QRect desktopPixelsToLocalPoints(const QRect &pixels, const QRect &screenGeometry, qreal devicePixelRatio);

// The first of `topDown` (topmost first) that contains `point`, and its index.
std::optional<QRect> windowAt(const std::vector<QRect> &topDown, QPoint point);
std::optional<std::size_t> windowIndexAt(const std::vector<QRect> &topDown, QPoint point);

// The indices of the windows stacked above `topDown[index]` that overlap it, topmost first.
std::vector<std::size_t> windowsCovering(const std::vector<QRect> &topDown, std::size_t index);

// One screen's share of a rectangle of the desktop: `source` in that screen's grab pixels,
// `target` where it goes in the picture of the whole (visible) rectangle.
struct ScreenPart {
    std::size_t screen = 0;
    QRect source;
    QPoint target;

    bool operator==(const ScreenPart &) const = default;
};

// The parts of `desktopPixels` that the screens show, one per screen it touches; `screens` are
// each screen's rectangle in desktop device pixels. The picture of the whole is the bounding box
// of what the screens show (a window partly off every screen is cut to what is visible);
// `pictureSize` receives its size.
std::vector<ScreenPart> partsOnScreens(const QRect &desktopPixels, const std::vector<QRect> &screens,
                                       QSize *pictureSize = nullptr);

// Where a label of `size` goes for a lit rectangle `around` on an overlay of `bounds` points:
// below the bottom right corner of the part of `around` on the overlay, inside that corner when
// there is no room below, and always whole on the overlay.
QRect labelRect(const QRect &around, QSize size, QSize bounds);

// The live size label, e.g. "400 × 300".
QString sizeLabel(QSize size);

} // namespace CaptureGeometry

} // namespace quarlo
