#include "style/RgbaColor.h"

namespace quarlo {

RgbaColor RgbaColor::fromQColor(const QColor &color) {
    const QColor rgb = color.toRgb();
    return {rgb.redF(), rgb.greenF(), rgb.blueF(), rgb.alphaF()};
}

QColor RgbaColor::toQColor() const {
    return QColor::fromRgbF(float(red), float(green), float(blue), float(opacity));
}

} // namespace quarlo
