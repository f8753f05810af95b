#pragma once
// Pure helpers of the slider with default: the value label's text and where the default tick
// sits on the track. The label follows C formatting so that a percentage never rounds up
// (99.9 reads 99%) while other units round (79.6 reads 80°); the digits, decimal separator and
// minus sign are then those of the locale (German reads 0,5).
#include <QLocale>
#include <QString>

// The value formatted with `decimals` digits (when 1 or more), truncated toward zero for the unit
// "%" with no decimals, otherwise rounded as "%.0f" does; followed by `unit` with nothing between.
QString formattedSliderValue(double value, int decimals, const QString &unit,
                             const QLocale &locale = QLocale());

// Fraction of the track width where the default tick's centre lies; deliberately not clamped, so a
// default outside the range draws outside the track.
double defaultTickFraction(double defaultValue, double lower, double upper);
