#include "editor/panels/SliderFormatting.h"

#include <cmath>
#include <cstdio>

namespace {
// The C text of a number in the locale's symbols; "inf" and "nan" stay as C writes them.
QString inLocale(const char *text, const QLocale &locale) {
    QString out;
    for (const char *c = text; *c; ++c) {
        if (*c >= '0' && *c <= '9')
            out += locale.toString(*c - '0');
        else if (*c == '.')
            out += locale.decimalPoint();
        else if (*c == '-')
            out += locale.negativeSign();
        else
            out += QLatin1Char(*c);
    }
    return out;
}
} // namespace

QString formattedSliderValue(double value, int decimals, const QString &unit, const QLocale &locale) {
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
    return inLocale(buffer, locale) + unit;
}

double defaultTickFraction(double defaultValue, double lower, double upper) {
    if (upper == lower)
        return 0;
    return (defaultValue - lower) / (upper - lower);
}
