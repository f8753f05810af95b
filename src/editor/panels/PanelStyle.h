#pragma once
// The few looks the panels share: text sizes and weights, the dimmed text tones of a dark
// editor, the accent colour, and symbol icons by name (with a short text when no icon exists).
#include <QColor>
#include <QFont>
#include <QIcon>

class QAbstractButton;
class QLabel;
class QWidget;

enum class TextTone { primary, secondary, tertiary };

// A font of `pixelSize` points (one point is one device-independent pixel).
QFont panelFont(int pixelSize, QFont::Weight weight = QFont::Normal, bool monospaced = false);
QColor toneColor(TextTone tone);
void setLabelTone(QLabel *label, TextTone tone);
QColor accentColor(const QWidget *widget);
QColor withOpacity(QColor color, double opacity);

QIcon panelIcon(const char *symbolName);
// Puts the symbol's icon on the button, or a short text when the icon theme has none.
void setSymbol(QAbstractButton *button, const char *symbolName, int iconSize = 13);
