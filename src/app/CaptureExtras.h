#pragma once
// What a capture gets beyond the clipboard, as the preferences ask: the copy composed with the
// style marked for new captures ("Copy captures with my style"), and a PNG in the Screenshots
// folder of the desktop's pictures folder ("Also save captures to Pictures/Screenshots").
#include "settings/Preferences.h"
#include "style/SavedStyles.h"
#include "style/ScreenshotStyleConfig.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <optional>

namespace quarlo {

namespace CaptureExtras {
// The style to compose copies with: the one of `styles` marked for new captures (its picture,
// when gone, replaced by `fallbackPicture`), when the preference is on and a style is marked.
std::optional<ScreenshotStyleConfig> copyStyle(const Preferences &preferences, const SavedStyles &styles,
                                               const std::optional<QUrl> &fallbackPicture);
// `capture` composed with `style` as the editor's Copy renders it (2 px per point); the capture
// itself when the composition gives nothing.
QImage composed(const QImage &capture, const ScreenshotStyleConfig &style);

// "Screenshots" in the pictures folder the desktop names (~/Pictures when it names none), made
// when missing; empty when it cannot be made.
QString saveFolder();
// Writes `capture` as "<Screenshot date time>.png" in `folder` (" (2)" and on when the name is
// taken; nothing already there is replaced). The path, or empty on failure.
QString save(const QImage &capture, const QString &folder, const QDateTime &when);
// `path` as people read it: the home folder as "~".
QString displayPath(const QString &path);
} // namespace CaptureExtras

} // namespace quarlo
