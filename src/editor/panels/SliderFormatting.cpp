#include "editor/panels/SliderFormatting.h"

#include <cmath>
#include <cstdio>

QString formattedSliderValue(double value, int decimals, const QString &unit) {
    char buffer[64];
    if (decimals >= 1) {
        char format[16];
        std::snprintf(format, sizeof format, "%%.%df", decimals);
        std::snprintf(buffer, sizeof buffer, format, value);
    } else if (unit == QStringLiteral("%") && std::isfinite(value)) {
        std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(std::trunc(value)));
    } else {
        std::snprintf(buffer, sizeof buffer, "%.0f", value);
    }
    return QString::fromLatin1(buffer) + unit;
}

double defaultTickFraction(double defaultValue, double lower, double upper) {
    if (upper == lower)
        return 0;
    return (defaultValue - lower) / (upper - lower);
}
