#pragma once
// The gradient recipe of a style record. Its blur, noise, saturation and brightness act on every
// non-transparent background, not only on gradients. Default construction gives
// defaultGradientConfig ("667eea" / "764ba2" / "f953c6", three colours, linear 135 degrees).
#include "style/GradientStyle.h"
#include "style/RgbaColor.h"
#include <vector>

namespace quarlo {

struct SimpleGradientConfig {
    GradientStyle style = GradientStyle::linear;
    RgbaColor color1 = {102 / 255.0, 126 / 255.0, 234 / 255.0, 1};
    RgbaColor color2 = {118 / 255.0, 75 / 255.0, 162 / 255.0, 1};
    RgbaColor color3 = {249 / 255.0, 83 / 255.0, 198 / 255.0, 1};
    bool useThreeColors = true;
    double angle = 135;      // degrees, linear only
    double blurAmount = 0;   // points
    double noiseAmount = 0;  // percent
    double saturation = 100; // percent
    double brightness = 100; // percent

    bool operator==(const SimpleGradientConfig &) const = default;

    // The drawn stops: [color1, color2, color3] with three colours, else [color1, color3].
    std::vector<RgbaColor> gradientColors() const;
};

// The shared default recipe, built once.
const SimpleGradientConfig &defaultGradientConfig();

} // namespace quarlo
