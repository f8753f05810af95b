#pragma once
// Reads a style file: a JSON object of style-record fields, any subset, applied over a starting
// record. Field names are the record's own. Numbers and booleans are JSON values; enumerations
// their raw values; colours hex text ("#2d2d2d", "80ff0000"); screenshotOffset [w, h];
// backgroundImageURL a path or file:// URI (relative paths against `baseDir`) or null;
// selectedMagicPreset its row 1-5 or null; selectedGradientPreset a catalogue name or null
// (choosing one copies its recipe except blur, noise, saturation and brightness, as the gradient
// editor does; gradientConfig fields in the same file apply after it); selectedSocialPreset
// "Platform/Name" or null; gradientConfig an object of the recipe's fields.
// Any unknown field, wrong type or unknown name fails with a message that names the field.
#include "style/ScreenshotStyleConfig.h"
#include <QByteArray>
#include <QString>
#include <optional>

namespace quarlo {

struct StyleJsonResult {
    std::optional<ScreenshotStyleConfig> style;
    QString error; // set when style is empty
};

StyleJsonResult parseStyleJson(const QByteArray &json, const ScreenshotStyleConfig &start,
                               const QString &baseDir);

} // namespace quarlo
