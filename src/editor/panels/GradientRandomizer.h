#pragma once
// Randomize for the gradient recipe: new hues, saturations and brightnesses for the three colours,
// a new angle in steps of 45 degrees, and no selected preset. The result is five records, each one
// changing one more thing than the one before (color1, color2, color3, angle, preset), so that
// whoever applies them in order lets observers see five successive changes. Style, colour count,
// blur, noise, saturation and brightness of the recipe are never touched. Pure: all randomness
// comes from the source passed in, so tests can script it.
//
//   GradientRandomSource random = GradientRandomSource::system();
//   for (const ScreenshotStyleConfig &step : randomizedGradientSteps(model->config(), random))
//       model->setConfig(step);
#include "style/ScreenshotStyleConfig.h"
#include <array>
#include <functional>

namespace quarlo {

struct GradientRandomSource {
    // A number uniform in [low, high], both ends included.
    std::function<double(double low, double high)> uniformReal;
    // An integer uniform in [low, high], both ends included.
    std::function<int(int low, int high)> uniformInt;

    // Backed by the process-wide system generator.
    static GradientRandomSource system();
};

std::array<ScreenshotStyleConfig, 5> randomizedGradientSteps(const ScreenshotStyleConfig &current,
                                                             const GradientRandomSource &random);

// sRGB colour of hue, saturation and brightness, each 0...1 (hue 1 is hue 0), fully opaque.
RgbaColor colorFromHsb(double hue, double saturation, double brightness);

} // namespace quarlo
