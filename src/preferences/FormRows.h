#pragma once
// Building blocks shared by the sections of the settings form: a titled section, a row led by a
// symbol icon, and texts in the secondary colour of the native palette.
#include <QString>

class QGroupBox;
class QLabel;
class QWidget;

namespace quarlo {

namespace FormRows {

// A titled section of the form; the title is the localized text of `titleKey`.
QGroupBox *section(const char *titleKey, QWidget *parent = nullptr);

// A row: the symbol's icon (16 points) at the left, then `content` taking the rest.
QWidget *labeledRow(const QString &symbol, QWidget *content, QWidget *parent = nullptr);

// An icon-only label showing a symbol at `size` points.
QLabel *symbolLabel(const QString &symbol, int size = 16, bool secondary = false, QWidget *parent = nullptr);

// A text in the secondary colour; `pointSize` 0 keeps the font size.
QLabel *secondaryLabel(const QString &text, qreal pointSize = 0, QWidget *parent = nullptr);

// The secondary text colour of the native palette applied to a label.
void makeSecondary(QLabel *label);

} // namespace FormRows

} // namespace quarlo
