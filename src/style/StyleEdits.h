#pragma once
// The edits the editor's controls make to a style record, as pure functions: each takes the
// record and returns it after the user's choice. The panels, the editor state's commands and the
// style files of quarlo-render apply the rules through these, so a rule is written once.
//
// Guarantees:
// - Only the fields named for each edit change; everything else is returned as it came.
// - Choosing a gradient preset takes its recipe but keeps the current blur, noise, saturation and
//   brightness (they act on every background), and selects the preset.
// - Choosing a colour preset selects it, drops the background picture and makes the custom colour
//   clear; a custom colour that is not clear drops the colour preset and the picture, a clear one
//   drops nothing.
// - Choosing the selected social size again deselects it.
// - The glass frame lies flat: choosing it zeroes both tilts; other frames keep them.
// - Choosing a corner style writes its radius; choosing the style already chosen leaves a radius
//   set by hand alone.
#include "style/ScreenshotStyleConfig.h"

namespace quarlo {

// The clear colour: fully transparent. Any colour without opacity counts, since the colour dialog
// keeps red, green and blue when the user drags the opacity to zero.
inline bool isClearColor(const RgbaColor &color) {
    return color.opacity == 0;
}

ScreenshotStyleConfig withGradientPreset(ScreenshotStyleConfig style, const SimpleGradientPreset &preset);
ScreenshotStyleConfig withMagicPreset(ScreenshotStyleConfig style, const MagicPreset &preset);
ScreenshotStyleConfig withCustomColor(ScreenshotStyleConfig style, const RgbaColor &color);
ScreenshotStyleConfig withSocialPresetToggled(ScreenshotStyleConfig style, const SocialMediaPreset &preset);
ScreenshotStyleConfig withMockupStyle(ScreenshotStyleConfig style, MockupStyle mockup);
ScreenshotStyleConfig withBorderStyle(ScreenshotStyleConfig style, BorderStyle corners);
// A background picture in place of the colour preset (the picture background reads it).
ScreenshotStyleConfig withBackgroundImage(ScreenshotStyleConfig style, const QUrl &url);

} // namespace quarlo
