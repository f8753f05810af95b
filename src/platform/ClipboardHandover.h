#pragma once
// What the clipboard holds dies with the program that owns it: X11's rule. A clipboard manager
// (the owner of the CLIPBOARD_MANAGER selection, such as xfce4-clipman) keeps it when asked the
// ICCCM way, and that asking must happen while our event loop still serves the manager's
// requests for the picture. handOver() does it: it asks the manager to SAVE_TARGETS, naming our
// formats (image/png) as the targets to save, serves its requests and waits for its answer at
// most `timeoutMs`. Afterwards the program owns no clipboard, so Qt's own hand-over at exit,
// which waits five seconds and keeps nothing of a picture, has nothing to do.
//
// Without a manager, or when we own no clipboard, it returns at once. Off X11 it does nothing.
// Call it once, after the event loop has ended and before the application object goes.
namespace ClipboardHandover {

// True when the manager confirmed that it saved the content.
bool handOver(int timeoutMs = 400);

} // namespace ClipboardHandover
