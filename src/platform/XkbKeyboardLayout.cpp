#include "platform/XkbKeyboardLayout.h"

#include "platform/X11Connection.h"

#include <QGuiApplication>

#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <memory>

namespace quarlo {

namespace {

template<typename T, void (*Free)(T *)> struct Deleter {
    void operator()(T *p) const { Free(p); }
};
using Context = std::unique_ptr<xkb_context, Deleter<xkb_context, xkb_context_unref>>;
using Keymap = std::unique_ptr<xkb_keymap, Deleter<xkb_keymap, xkb_keymap_unref>>;
using State = std::unique_ptr<xkb_state, Deleter<xkb_state, xkb_state_unref>>;

std::optional<QString> keyTextFrom(xcb_connection_t *connection, std::uint32_t x11KeyCode) {
    if (!connection || xcb_connection_has_error(connection))
        return std::nullopt;
    // Cheap after the first call on a connection; it must precede every other xkb-x11 request.
    if (!xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                     XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr,
                                     nullptr))
        return std::nullopt;
    const std::int32_t device = xkb_x11_get_core_keyboard_device_id(connection);
    if (device < 0)
        return std::nullopt;
    const Context context(xkb_context_new(
        xkb_context_flags(XKB_CONTEXT_NO_DEFAULT_INCLUDES | XKB_CONTEXT_NO_ENVIRONMENT_NAMES)));
    if (!context)
        return std::nullopt;
    const Keymap keymap(
        xkb_x11_keymap_new_from_device(context.get(), connection, device, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!keymap)
        return std::nullopt;
    const State current(xkb_x11_state_new_from_device(keymap.get(), connection, device));
    if (!current)
        return std::nullopt;
    if (!xkb_keymap_key_get_name(keymap.get(), x11KeyCode))
        return std::nullopt;

    // Keep the layout group the user is typing in, drop every held or locked modifier (Shift,
    // Caps Lock, Num Lock), so letters come out unshifted.
    const xkb_layout_index_t group = xkb_state_serialize_layout(current.get(), XKB_STATE_LAYOUT_EFFECTIVE);
    const State bare(xkb_state_new(keymap.get()));
    if (!bare)
        return std::nullopt;
    xkb_state_update_mask(bare.get(), 0, 0, 0, 0, 0, group);

    char buffer[64];
    const int length = xkb_state_key_get_utf8(bare.get(), x11KeyCode, buffer, sizeof buffer);
    if (length < 0 || length >= int(sizeof buffer))
        return std::nullopt;
    return QString::fromUtf8(buffer, length);
}

} // namespace

std::optional<QString> XkbKeyboardLayout::keyText(std::uint32_t x11KeyCode) {
    return keyTextFrom(X11Connection::applicationConnection(), x11KeyCode);
}

std::optional<QString> XkbKeyboardLayout::keyTextOnDisplay(const QString &displayName,
                                                           std::uint32_t x11KeyCode) {
    const QByteArray name = displayName.toLocal8Bit();
    xcb_connection_t *connection = xcb_connect(name.constData(), nullptr);
    std::optional<QString> text = keyTextFrom(connection, x11KeyCode);
    xcb_disconnect(connection);
    return text;
}

} // namespace quarlo
