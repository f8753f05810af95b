#include "platform/X11FrozenScreen.h"

#include "platform/X11Connection.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <xcb/render.h>

namespace quarlo {

namespace {

template<typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
template<typename T> Reply<T> owned(T *reply) {
    return Reply<T>(reply, &std::free);
}

const xcb_screen_t *firstScreen(xcb_connection_t *connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
}

// The root visual's pixels as Format_RGB32 reads them: 32-bit little-endian words, 8-bit channels.
bool rgb32Layout(xcb_connection_t *connection, const xcb_screen_t *screen) {
    const xcb_setup_t *setup = xcb_get_setup(connection);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST || screen->root_depth != 24)
        return false;
    bool wordPixels = false;
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem; xcb_format_next(&formats)) {
        if (formats.data->depth == screen->root_depth)
            wordPixels = formats.data->bits_per_pixel == 32;
    }
    if (!wordPixels)
        return false;
    for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem; xcb_depth_next(&depths)) {
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
             xcb_visualtype_next(&visuals)) {
            if (visuals.data->visual_id == screen->root_visual)
                return visuals.data->red_mask == 0xff0000 && visuals.data->green_mask == 0xff00 &&
                       visuals.data->blue_mask == 0xff;
        }
    }
    return false;
}

xcb_render_pictformat_t rootVisualFormat(xcb_connection_t *connection, const xcb_screen_t *screen) {
    const auto formats = owned(
        xcb_render_query_pict_formats_reply(connection, xcb_render_query_pict_formats(connection), nullptr));
    if (!formats)
        return 0;
    for (auto screens = xcb_render_query_pict_formats_screens_iterator(formats.get()); screens.rem;
         xcb_render_pictscreen_next(&screens)) {
        for (auto depths = xcb_render_pictscreen_depths_iterator(screens.data); depths.rem;
             xcb_render_pictdepth_next(&depths)) {
            for (auto visuals = xcb_render_pictdepth_visuals_iterator(depths.data); visuals.rem;
                 xcb_render_pictvisual_next(&visuals)) {
                if (visuals.data->visual == screen->root_visual)
                    return visuals.data->format;
            }
        }
    }
    return 0;
}

} // namespace

std::unique_ptr<X11FrozenScreen> X11FrozenScreen::grab(const QRect &pixels,
                                                       std::unique_ptr<X11FrozenScreen> reuse) {
    xcb_connection_t *connection = X11Connection::applicationConnection();
    // X sizes are 16-bit; the pixmap is twice the screen's height.
    if (!connection || pixels.isEmpty() || pixels.width() > 32767 || 2 * pixels.height() > 32767)
        return nullptr;
    // Which root a Qt screen belongs to is not told: with several X screens, none is taken.
    if (xcb_setup_roots_length(xcb_get_setup(connection)) != 1)
        return nullptr;
    const xcb_screen_t *screen = firstScreen(connection);
    if (!screen)
        return nullptr;
    const auto width = uint16_t(pixels.width());
    const auto height = uint16_t(pixels.height());

    std::unique_ptr<X11FrozenScreen> frozen;
    if (reuse && reuse->m_rect == pixels) {
        frozen = std::move(reuse);
    } else {
        const xcb_query_extension_reply_t *render = xcb_get_extension_data(connection, &xcb_render_id);
        if (!render || !render->present || !rgb32Layout(connection, screen))
            return nullptr;
        const xcb_render_pictformat_t format = rootVisualFormat(connection, screen);
        if (!format)
            return nullptr;
        frozen.reset(new X11FrozenScreen);
        frozen->m_rect = pixels;
        frozen->m_size = pixels.size();
        frozen->m_depth = screen->root_depth;
        frozen->m_format = format;
        // One pixmap, the dimmed picture above the picture itself: as a window's background it
        // shows its top.
        frozen->m_pixmap = xcb_generate_id(connection);
        xcb_create_pixmap(connection, screen->root_depth, frozen->m_pixmap, screen->root, width,
                          uint16_t(2 * height));
        // Painting onto the overlay: its own children (none) are not painted over.
        frozen->m_gc = xcb_generate_id(connection);
        xcb_create_gc(connection, frozen->m_gc, frozen->m_pixmap, 0, nullptr);
    }

    // The windows on the screen, not only the root's own background.
    const xcb_gcontext_t gc = xcb_generate_id(connection);
    const uint32_t includeInferiors = XCB_SUBWINDOW_MODE_INCLUDE_INFERIORS;
    xcb_create_gc(connection, gc, frozen->m_pixmap, XCB_GC_SUBWINDOW_MODE, &includeInferiors);
    xcb_copy_area(connection, screen->root, frozen->m_pixmap, gc, int16_t(pixels.x()), int16_t(pixels.y()), 0,
                  int16_t(height), width, height);
    xcb_free_gc(connection, gc);

    // The dimmed copy: black at 110/255 over the picture (RENDER's fill rounds as QPainter's does;
    // a composite through a solid mask takes the server three times as long).
    xcb_copy_area(connection, frozen->m_pixmap, frozen->m_pixmap, frozen->m_gc, 0, int16_t(height), 0, 0,
                  width, height);
    const xcb_render_picture_t both = xcb_generate_id(connection);
    xcb_render_create_picture(connection, both, frozen->m_pixmap, frozen->m_format, 0, nullptr);
    // Premultiplied, 16 bits a channel: 110 * 257 is 110/255 exactly.
    const xcb_render_color_t dim{0, 0, 0, 110 * 257};
    const xcb_rectangle_t top{0, 0, width, height};
    xcb_render_fill_rectangles(connection, XCB_RENDER_PICT_OP_OVER, both, dim, 1, &top);
    xcb_render_free_picture(connection, both);
    xcb_flush(connection);
    return frozen;
}

X11FrozenScreen::~X11FrozenScreen() {
    if (xcb_connection_t *connection = X11Connection::applicationConnection()) {
        xcb_free_pixmap(connection, m_pixmap);
        xcb_free_gc(connection, m_gc);
        xcb_flush(connection);
    }
}

QImage X11FrozenScreen::read(const QRect &rect) const {
    const QRect area = rect & QRect(QPoint(), m_size);
    xcb_connection_t *connection = X11Connection::applicationConnection();
    if (!connection || area.isEmpty())
        return {};
    const auto reply =
        owned(xcb_get_image_reply(connection,
                                  xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_pixmap,
                                                int16_t(area.x()), int16_t(area.y() + m_size.height()),
                                                uint16_t(area.width()), uint16_t(area.height()), ~0u),
                                  nullptr));
    if (!reply ||
        std::size_t(xcb_get_image_data_length(reply.get())) < std::size_t(area.width()) * area.height() * 4)
        return {};
    QImage image(area.size(), QImage::Format_RGB32);
    const auto *words = reinterpret_cast<const std::uint32_t *>(xcb_get_image_data(reply.get()));
    for (int y = 0; y < area.height(); ++y) {
        auto *line = reinterpret_cast<std::uint32_t *>(image.scanLine(y));
        const std::uint32_t *source = words + std::size_t(y) * area.width();
        // The pad byte is whatever the server keeps there; Format_RGB32 wants it opaque.
        for (int x = 0; x < area.width(); ++x)
            line[x] = source[x] | 0xff000000u;
    }
    return image;
}

bool X11FrozenScreen::fitsWindow(std::uintptr_t window) {
    xcb_connection_t *connection = X11Connection::applicationConnection();
    if (!connection || !window || xcb_setup_roots_length(xcb_get_setup(connection)) != 1)
        return false;
    const auto geometry = owned(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, xcb_window_t(window)), nullptr));
    const xcb_screen_t *screen = firstScreen(connection);
    return geometry && screen && geometry->depth == screen->root_depth;
}

void X11FrozenScreen::setAsBackground(std::uintptr_t window) const {
    xcb_connection_t *connection = X11Connection::applicationConnection();
    if (!connection || !window)
        return;
    const uint32_t background = m_pixmap;
    xcb_change_window_attributes(connection, xcb_window_t(window), XCB_CW_BACK_PIXMAP, &background);
    xcb_flush(connection);
}

void X11FrozenScreen::paintBackground(std::uintptr_t window, const std::vector<QRect> &dimmed,
                                      const std::vector<QRect> &lit) const {
    xcb_connection_t *connection = X11Connection::applicationConnection();
    if (!connection)
        return;
    const auto id = xcb_window_t(window);
    for (const QRect &rect : dimmed)
        xcb_clear_area(connection, 0, id, int16_t(rect.x()), int16_t(rect.y()), uint16_t(rect.width()),
                       uint16_t(rect.height()));
    for (const QRect &rect : lit)
        xcb_copy_area(connection, m_pixmap, id, m_gc, int16_t(rect.x()), int16_t(rect.y() + m_size.height()),
                      int16_t(rect.x()), int16_t(rect.y()), uint16_t(rect.width()), uint16_t(rect.height()));
    xcb_flush(connection);
}

void X11FrozenScreen::put(std::uintptr_t window, QPoint at, const QImage &image) const {
    xcb_connection_t *connection = X11Connection::applicationConnection();
    if (!connection || image.isNull() || image.format() != QImage::Format_RGB32)
        return;
    // Within the largest request the server takes (a few rows at least), row bands at a time.
    const std::size_t rowBytes = std::size_t(image.width()) * 4;
    const std::size_t limit = std::size_t(xcb_get_maximum_request_length(connection)) * 4 - 64;
    const int band = std::max(1, int(limit / rowBytes));
    for (int y = 0; y < image.height(); y += band) {
        const int rows = std::min(band, image.height() - y);
        std::vector<std::uint8_t> data(rowBytes * std::size_t(rows));
        for (int row = 0; row < rows; ++row)
            std::memcpy(data.data() + rowBytes * std::size_t(row), image.constScanLine(y + row), rowBytes);
        xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, xcb_window_t(window), m_gc,
                      uint16_t(image.width()), uint16_t(rows), int16_t(at.x()), int16_t(at.y() + y), 0,
                      m_depth, uint32_t(data.size()), data.data());
    }
    xcb_flush(connection);
}

} // namespace quarlo
