#pragma once
// The shown names of the export-size presets. The catalogue keeps its English names (they are the
// presets' identity in the style record); the generic ones ("Cover", "Square", "Standard") are
// shown in the user's language, the platforms' brand names as they stand.
#include <QString>

namespace quarlo {

QString shownPresetPlatform(const QString &platform);
QString shownPresetName(const QString &name);

} // namespace quarlo
