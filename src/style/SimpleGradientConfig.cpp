#include "style/SimpleGradientConfig.h"

#include "style/ColorFromHex.h"

namespace quarlo {

std::vector<RgbaColor> SimpleGradientConfig::gradientColors() const {
    if (useThreeColors)
        return {color1, color2, color3};
    return {color1, color3};
}

const SimpleGradientConfig &defaultGradientConfig() {
    static const SimpleGradientConfig config = [] {
        SimpleGradientConfig c;
        c.color1 = colorFromHex(u"667eea");
        c.color2 = colorFromHex(u"764ba2");
        c.color3 = colorFromHex(u"f953c6");
        return c;
    }();
    return config;
}

} // namespace quarlo
