#pragma once
// The editor's dark appearance, applied to its window whatever the desktop theme is.
#include <QColor>
#include <QPalette>

namespace EditorPalette {

QPalette dark();
// The canvas area's backdrop and the translucent surfaces lying over it.
QColor canvasBackdrop();
QColor overlaySurface();

} // namespace EditorPalette
