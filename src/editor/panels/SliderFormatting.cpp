#include "editor/panels/SliderFormatting.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace quarlo {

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
    char format[16];
    std::snprintf(format, sizeof format, "%%.%df", std::clamp(decimals, 0, 12));
    std::snprintf(buffer, sizeof buffer, format, value);
    // A value that rounds to zero reads 0, whichever side of it it lies ("-0°" is no reading).
    const char *text = buffer;
    if (buffer[0] == '-' && std::strspn(buffer + 1, "0.") == std::strlen(buffer + 1))
        ++text;
    return inLocale(text, locale) + unit;
}

double defaultTickFraction(double defaultValue, double lower, double upper) {
    if (upper == lower)
        return 0;
    return (defaultValue - lower) / (upper - lower);
}

} // namespace quarlo
