#pragma once
// The few looks the panels share: text sizes and weights, the dimmed text tones of a dark
// editor, the accent colour, and symbol icons by name.
#include <QColor>
#include <QFont>
#include <QIcon>

class QAbstractButton;
class QLabel;
class QWidget;

namespace quarlo {

enum class TextTone { primary, secondary, tertiary };

// A font of `pixelSize` points (one point is one device-independent pixel).
QFont panelFont(int pixelSize, QFont::Weight weight = QFont::Normal, bool monospaced = false);
QColor toneColor(TextTone tone);
void setLabelTone(QLabel *label, TextTone tone);
QColor accentColor(const QWidget *widget);
QColor withOpacity(QColor color, double opacity);

// The symbol's icon drawn in `color` (default: the primary text tone).
QIcon panelIcon(const char *symbolName, const QColor &color = QColor());
// Puts the symbol's icon on the button and remembers the name in the property "symbol".
void setSymbol(QAbstractButton *button, const char *symbolName, int iconSize = 13,
               const QColor &color = QColor());

} // namespace quarlo
