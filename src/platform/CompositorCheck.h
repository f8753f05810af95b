#pragma once

namespace quarlo {

// Whether a compositing manager runs, i.e. whether translucent window pixels blend with what lies
// below. Without one (plain X11 window managers) translucent pixels show black and window opacity
// does nothing, so callers draw opaque shapes and use window masks. Cheap enough to ask before
// every popup: a compositor may start or stop at any time.
namespace CompositorCheck {
bool isCompositing();
}

} // namespace quarlo
