#include "style/StyleEdits.h"

namespace quarlo {

ScreenshotStyleConfig withGradientPreset(ScreenshotStyleConfig style, const SimpleGradientPreset &preset) {
    SimpleGradientConfig recipe = preset.config;
    const SimpleGradientConfig &current = style.gradientConfig;
    recipe.blurAmount = current.blurAmount;
    recipe.noiseAmount = current.noiseAmount;
    recipe.saturation = current.saturation;
    recipe.brightness = current.brightness;
    style.gradientConfig = recipe;
    style.selectedGradientPreset = preset;
    return style;
}

ScreenshotStyleConfig withMagicPreset(ScreenshotStyleConfig style, const MagicPreset &preset) {
    style.selectedMagicPreset = preset;
    style.backgroundImageURL.reset();
    style.customColor = RgbaColor{0, 0, 0, 0};
    return style;
}

ScreenshotStyleConfig withCustomColor(ScreenshotStyleConfig style, const RgbaColor &color) {
    style.customColor = color;
    if (!isClearColor(color)) {
        style.selectedMagicPreset.reset();
        style.backgroundImageURL.reset();
    }
    return style;
}

ScreenshotStyleConfig withSocialPresetToggled(ScreenshotStyleConfig style, const SocialMediaPreset &preset) {
    if (style.selectedSocialPreset && style.selectedSocialPreset->id == preset.id)
        style.selectedSocialPreset.reset();
    else
        style.selectedSocialPreset = preset;
    return style;
}

ScreenshotStyleConfig withMockupStyle(ScreenshotStyleConfig style, MockupStyle mockup) {
    style.mockupStyle = mockup;
    if (mockup == MockupStyle::glassEffect) {
        style.rotationX = 0;
        style.rotationY = 0;
    }
    return style;
}

ScreenshotStyleConfig withBorderStyle(ScreenshotStyleConfig style, BorderStyle corners) {
    if (style.borderStyle == corners)
        return style;
    style.borderStyle = corners;
    style.borderRadius = borderRadiusForStyle(corners);
    return style;
}

ScreenshotStyleConfig withBackgroundImage(ScreenshotStyleConfig style, const QUrl &url) {
    style.backgroundImageURL = url;
    style.selectedMagicPreset.reset();
    return style;
}

} // namespace quarlo
