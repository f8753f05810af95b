#pragma once
// Brings a top-level window in front of the user: un-minimised (also when the window manager
// minimised it and nothing in the taskbar could restore it), shown, raised and given the focus.
class QWidget;

namespace quarlo {

void bringToFront(QWidget *window);

} // namespace quarlo
