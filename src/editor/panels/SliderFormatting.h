#pragma once
// Pure helpers of the slider with default: the value label's text and where the default tick
// sits on the track. The label follows C formatting: rounded to the shown digits (99.9 reads
// 100%, 79.6 reads 80°), and a value that rounds to zero reads 0 without a sign; the digits,
// decimal separator and minus sign are then those of the locale (German reads 0,5).
#include <QLocale>
#include <QString>

namespace quarlo {

// The value rounded to `decimals` digits as "%.<decimals>f" does, followed by `unit` with nothing
// between.
QString formattedSliderValue(double value, int decimals, const QString &unit,
                             const QLocale &locale = QLocale());

// Fraction of the track width where the default tick's centre lies; deliberately not clamped, so a
// default outside the range draws outside the track.
double defaultTickFraction(double defaultValue, double lower, double upper);

} // namespace quarlo
