#pragma once
// The visible top-level windows of the X11 desktop, topmost first, each as the rectangle of its
// window-manager frame (title bar and borders included) in desktop device pixels. The order comes
// from the window manager's _NET_CLIENT_LIST_STACKING; without a window manager, or off X11, the
// list is empty. Windows of the picker itself are never managed, so they never appear.
//
// A window capture also raises the picked window: without a compositor the screen holds only what
// is visible, so a covered window has to come to the top before its pixels can be read.
#include <QRect>
#include <QtGlobal>
#include <vector>

namespace quarlo {

namespace X11WindowStack {

struct TopLevel {
    quint32 frame = 0;  // the child of the root: the manager's frame, or the client itself
    quint32 client = 0; // the window the manager lists
    QRect rect;         // the frame, border included, in desktop device pixels
};

std::vector<TopLevel> topDown();

// Asks the window manager to raise `window` above the other normal windows: _NET_RESTACK_WINDOW
// where the manager supports it, else a plain stacking request, which a manager intercepts and
// carries out itself. False when there is no X11 connection. The manager acts asynchronously.
bool requestRaise(const TopLevel &window);

// Asks the window manager to put `window` back right below `sibling` (both managed clients), as
// it stood before a raise: _NET_RESTACK_WINDOW; false when the manager lacks it or off X11.
bool requestRestackBelow(const TopLevel &window, const TopLevel &sibling);

// Whether the manager keeps `client` above normal windows (a dock or panel, or a window in the
// "above" state), so raising another window does not bring it over this one.
bool isKeptAbove(quint32 client);

enum class Stacking { above, below, gone };
// Where `frame` stands among the children of the root: above each of `others` (windows that are
// gone count as below it), below one of them, or no longer a child of the root.
Stacking stackingOf(quint32 frame, const std::vector<quint32> &others);

} // namespace X11WindowStack

} // namespace quarlo
