#pragma once
// The editor's dark appearance, applied to its window whatever the desktop theme is.
#include <QColor>
#include <QPalette>

class QWidget;

namespace quarlo {

namespace EditorPalette {

QPalette dark();
// Makes `window` (the editor, or a dialog of it without a parent) a root of the dark appearance:
// every window opened under it (a combo box's list, a menu, a dialog) is given the dark palette
// as it is polished, and tooltips over it are drawn dark (Qt draws them with one application
// palette, light by default, which comes back for tooltips anywhere else).
void applyToWindowsOpenedBy(QWidget *window);
// The canvas area's backdrop and the translucent surfaces lying over it.
QColor canvasBackdrop();
QColor overlaySurface();

} // namespace EditorPalette

} // namespace quarlo
