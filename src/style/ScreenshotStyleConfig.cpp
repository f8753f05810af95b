#include "style/ScreenshotStyleConfig.h"

#include "style/PresetCatalogues.h"

namespace quarlo {

SimpleGradientPreset ScreenshotStyleConfig::defaultPreset() {
    return gradientPresets().front();
}

SimpleGradientConfig ScreenshotStyleConfig::defaultRecipe() {
    return gradientPresets().front().config;
}

} // namespace quarlo
