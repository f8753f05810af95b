// The least an X11 capture overlay can cost, as a yardstick for Quarlo's: the screen is copied into
// a pixmap on the server, dimmed there (RENDER, the same black at 110/255 as Quarlo's), and an
// override-redirect window with that pixmap as its background is mapped, so the server paints it
// without a byte of the picture crossing the connection. Escape (the keyboard is grabbed) takes
// it down again.
//
//   overlay_floor          waits for Shift+Alt+5 and shows the overlay on each press
//   overlay_floor --now    shows it at once and exits after Escape
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrender.h>
#include <X11/keysym.h>
#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {

struct Overlay {
    Window window = None;
    Pixmap picture = None;
};

Overlay show(Display *display) {
    const int screen = DefaultScreen(display);
    const Window root = RootWindow(display, screen);
    const unsigned width = unsigned(DisplayWidth(display, screen));
    const unsigned height = unsigned(DisplayHeight(display, screen));
    const int depth = DefaultDepth(display, screen);

    Overlay overlay;
    overlay.picture = XCreatePixmap(display, root, width, height, unsigned(depth));
    XGCValues values;
    values.subwindow_mode = IncludeInferiors;
    GC gc = XCreateGC(display, overlay.picture, GCSubwindowMode, &values);
    XCopyArea(display, root, overlay.picture, gc, 0, 0, width, height, 0, 0);
    XFreeGC(display, gc);

    XRenderPictFormat *format = XRenderFindVisualFormat(display, DefaultVisual(display, screen));
    const Picture target = XRenderCreatePicture(display, overlay.picture, format, 0, nullptr);
    const XRenderColor dim{0, 0, 0, 110 * 257};
    XRenderFillRectangle(display, PictOpOver, target, &dim, 0, 0, width, height);
    XRenderFreePicture(display, target);

    XSetWindowAttributes attributes;
    attributes.override_redirect = True;
    attributes.background_pixmap = overlay.picture;
    attributes.event_mask = KeyPressMask;
    overlay.window = XCreateWindow(display, root, 0, 0, width, height, 0, depth, InputOutput,
                                   DefaultVisual(display, screen),
                                   CWOverrideRedirect | CWBackPixmap | CWEventMask, &attributes);
    XStoreName(display, overlay.window, "overlay floor");
    XMapRaised(display, overlay.window);
    XGrabKeyboard(display, overlay.window, False, GrabModeAsync, GrabModeAsync, CurrentTime);
    XFlush(display);
    return overlay;
}

void hide(Display *display, Overlay &overlay) {
    XUngrabKeyboard(display, CurrentTime);
    XDestroyWindow(display, overlay.window);
    XFreePixmap(display, overlay.picture);
    XFlush(display);
    overlay = {};
}

} // namespace

int main(int argc, char **argv) {
    const bool now = argc > 1 && std::strcmp(argv[1], "--now") == 0;
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "overlay_floor: no display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    const KeyCode trigger = XKeysymToKeycode(display, XK_5);
    const KeyCode escape = XKeysymToKeycode(display, XK_Escape);
    if (!now) {
        // With and without Num Lock.
        for (const unsigned lock : {0u, unsigned(Mod2Mask)})
            XGrabKey(display, trigger, ShiftMask | Mod1Mask | lock, root, False, GrabModeAsync,
                     GrabModeAsync);
        XSelectInput(display, root, KeyPressMask);
    }
    Overlay overlay;
    if (now)
        overlay = show(display);
    XFlush(display);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != KeyPress)
            continue;
        if (event.xkey.keycode == trigger && overlay.window == None) {
            overlay = show(display);
        } else if (event.xkey.keycode == escape && overlay.window != None) {
            hide(display, overlay);
            if (now)
                break;
        }
    }
    XCloseDisplay(display);
    return 0;
}
