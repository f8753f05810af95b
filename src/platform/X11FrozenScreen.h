#pragma once
// A screen's picture frozen on the X server: the root window's pixels copied into a pixmap there,
// and a dimmed copy of it that an overlay window takes as its background, so the server paints
// the overlay without the picture crossing the connection. Pixels come to the client only when
// asked for (what the overlay paints over, and the area cut from it).
//
// Guarantees:
// - grab() gives null when there is no X11 connection, more than one X screen (a Qt screen does not
//   tell its root), no RENDER, or the screen's pixels are not
//   32-bit words of 8-bit red, green and blue (the layout read() turns into Format_RGB32 pictures);
//   the caller then freezes the screen its own way.
// - The picture is the screen as it was during grab(); read() gives those pixels however long
//   after, as Format_RGB32, or a null image when the server does not answer.
// - The dimming is black at 110/255 over the picture, the same as QPainter's fill of that colour.
#include <QImage>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <memory>
#include <vector>

namespace quarlo {

class X11FrozenScreen {
public:
    // `pixels`: the screen's rectangle on the root window, device pixels. `reuse`, an earlier
    // grab of the same rectangle, is frozen anew in place: the server's memory for a fresh
    // pixmap is faulted in while it is first written, a few milliseconds per screen.
    static std::unique_ptr<X11FrozenScreen> grab(const QRect &pixels,
                                                 std::unique_ptr<X11FrozenScreen> reuse = {});
    ~X11FrozenScreen();
    X11FrozenScreen(const X11FrozenScreen &) = delete;
    X11FrozenScreen &operator=(const X11FrozenScreen &) = delete;

    QSize size() const { return m_size; }
    // `rect` in the picture's device pixels, clipped to it.
    QImage read(const QRect &rect) const;
    // Whether `window` can take a frozen picture as its background (it has the screen's depth); a
    // round trip to the server.
    static bool fitsWindow(std::uintptr_t window);
    // Makes the dimmed picture the background of `window`, one that fitsWindow().
    void setAsBackground(std::uintptr_t window) const;
    // Paints rectangles of `window` (device pixels, the picture's origin at the window's): `dimmed`
    // from the dimmed picture, `lit` from the picture itself.
    void paintBackground(std::uintptr_t window, const std::vector<QRect> &dimmed,
                         const std::vector<QRect> &lit) const;
    // Puts `image` (Format_RGB32) on `window` at `at`.
    void put(std::uintptr_t window, QPoint at, const QImage &image) const;

private:
    X11FrozenScreen() = default;

    QRect m_rect;
    QSize m_size;
    std::uint32_t m_format = 0;
    std::uint8_t m_depth = 0;
    // The dimmed picture in the top half, the picture in the bottom half.
    std::uint32_t m_pixmap = 0;
    std::uint32_t m_gc = 0;
};

} // namespace quarlo
