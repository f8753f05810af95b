#pragma once
// The visible top-level windows of the X11 desktop, topmost first, each as the rectangle of its
// window-manager frame (title bar and borders included) in desktop device pixels. The order comes
// from the window manager's _NET_CLIENT_LIST_STACKING; without a window manager, or off X11, the
// list is empty. Windows of the picker itself are never managed, so they never appear.
#include <QRect>
#include <vector>

namespace X11WindowStack {
std::vector<QRect> topDownFrames();
}
