#include "style/ScreenshotStyleConfig.h"

#include "style/PresetCatalogues.h"

SimpleGradientPreset ScreenshotStyleConfig::defaultPreset() {
    return gradientPresets().front();
}

SimpleGradientConfig ScreenshotStyleConfig::defaultRecipe() {
    return gradientPresets().front().config;
}
