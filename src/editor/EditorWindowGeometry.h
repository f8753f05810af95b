#pragma once
// Size and place of a new editor window: 90 % of the screen's full frame, at most 1600 x 1000
// points, centred on it; 1200 x 800 at the origin when there is no screen at all.
#include <QRect>
#include <QSize>
#include <optional>

class QScreen;

namespace quarlo {

namespace EditorWindowGeometry {

inline constexpr QSize minimumSize{800, 600};
inline constexpr QSize noScreenSize{1200, 800};

// The content rectangle for a screen whose full frame is `screenFrame` (none: no screen).
QRect contentRect(const std::optional<QRect> &screenFrame);
// The screen under the pointer, else the primary screen; nullptr when there is none.
QScreen *editorScreen();

} // namespace EditorWindowGeometry

} // namespace quarlo
