#pragma once
// The background's colour adjustments, one routine for the canvas and the export so both give the
// same picture: on un-premultiplied colour, saturation by factor s around the Rec. 709 luma
// (0 = grey, 1 = unchanged), then brightness by adding b to red, green and blue, clamped to 0...1.
// Alpha is kept. Works in place on Format_ARGB32_Premultiplied (other formats are converted).
#include <QImage>

namespace quarlo {

// True for exactly (1, 0), where the adjustment is skipped.
inline bool isIdentityAdjustment(double saturation, double brightness) {
    return saturation == 1 && brightness == 0;
}

// The style's numbers: s = saturation / 100, b = (brightness - 100) / 100.
struct ColorAdjustment {
    double saturation = 1;
    double brightness = 0;
    bool operator==(const ColorAdjustment &) const = default;
};
ColorAdjustment colorAdjustmentFromPercent(double saturationPercent, double brightnessPercent);

// Does nothing for the identity pair.
void adjustColors(QImage &image, double saturation, double brightness);

} // namespace quarlo
