#include "editor/panels/GradientRandomizer.h"

#include <QRandomGenerator>
#include <cmath>

namespace quarlo {

GradientRandomSource GradientRandomSource::system() {
    GradientRandomSource source;
    source.uniformReal = [](double low, double high) {
        // 53 random bits over 2^53 - 1 reach both ends of the range.
        const double unit = double(QRandomGenerator::global()->generate64() >> 11) / double((1ULL << 53) - 1);
        return low + (high - low) * unit;
    };
    source.uniformInt = [](int low, int high) {
        return low + int(QRandomGenerator::global()->bounded(quint32(high - low) + 1));
    };
    return source;
}

RgbaColor colorFromHsb(double hue, double saturation, double brightness) {
    const double h = (hue - std::floor(hue)) * 6.0; // hue 1 wraps to 0
    const int sector = std::min(int(h), 5);
    const double f = h - sector;
    const double v = brightness;
    const double p = v * (1 - saturation);
    const double q = v * (1 - saturation * f);
    const double t = v * (1 - saturation * (1 - f));
    switch (sector) {
    case 0:
        return {v, t, p, 1};
    case 1:
        return {q, v, p, 1};
    case 2:
        return {p, v, t, 1};
    case 3:
        return {p, q, v, 1};
    case 4:
        return {t, p, v, 1};
    default:
        return {v, p, q, 1};
    }
}

std::array<ScreenshotStyleConfig, 5> randomizedGradientSteps(const ScreenshotStyleConfig &current,
                                                             const GradientRandomSource &random) {
    auto fraction = [](double x) { return x - std::floor(x); };
    std::array<ScreenshotStyleConfig, 5> steps;
    ScreenshotStyleConfig config = current;

    const double hue1 = random.uniformReal(0, 1);
    double saturation = random.uniformReal(0.6, 1.0);
    double brightness = random.uniformReal(0.7, 0.95);
    config.gradientConfig.color1 = colorFromHsb(hue1, saturation, brightness);
    steps[0] = config;

    double offset = random.uniformReal(0.08, 0.2);
    saturation = random.uniformReal(0.5, 0.9);
    brightness = random.uniformReal(0.6, 0.9);
    config.gradientConfig.color2 = colorFromHsb(fraction(hue1 + offset), saturation, brightness);
    steps[1] = config;

    offset = random.uniformReal(0.25, 0.5);
    saturation = random.uniformReal(0.5, 0.95);
    brightness = random.uniformReal(0.65, 0.95);
    config.gradientConfig.color3 = colorFromHsb(fraction(hue1 + offset), saturation, brightness);
    steps[2] = config;

    config.gradientConfig.angle = 45.0 * random.uniformInt(0, 7);
    steps[3] = config;

    config.selectedGradientPreset.reset();
    steps[4] = config;
    return steps;
}

} // namespace quarlo
