#pragma once
// The colour value of every style record: sRGB red, green, blue and opacity, each 0...1, compared
// component by component with exact floating-point equality.
#include <QColor>

namespace quarlo {

struct RgbaColor {
    double red = 0;
    double green = 0;
    double blue = 0;
    double opacity = 1;

    bool operator==(const RgbaColor &) const = default;

    static RgbaColor white() { return {1, 1, 1, 1}; }
    static RgbaColor fromQColor(const QColor &color);
    QColor toQColor() const;
};

} // namespace quarlo
