#pragma once
// Icons named by symbol names ("doc.on.clipboard.fill", "dice.fill", ...). One table maps each
// name to a freedesktop icon-theme name where one fits; our own SVG under
// resources/icons/symbols/<symbol>.svg (compiled in as :/icons/symbols/<symbol>.svg) is used when
// the desktop's theme lacks it, so the program looks complete on a bare desktop. Every symbol the
// program uses has such an SVG. Symbolic theme icons and our SVGs are single-colour shapes; they
// are recoloured to `color`, so they read on dark and light surfaces alike.
//
//   button->setIcon(symbolIcon("plus.magnifyingglass", Qt::white));
#include <QColor>
#include <QIcon>
#include <QString>
#include <QStringList>

namespace quarlo {

// The icon for `symbolName`, drawn in `color` (invalid: the application palette's text colour).
// An unknown name gives a null icon.
QIcon symbolIcon(const QString &symbolName, const QColor &color = QColor());

namespace SymbolIcons {
// Every symbol name in the table, in table order.
QStringList names();
// The icon-theme name tried first, or an empty string when no theme icon fits.
QString themeName(const QString &symbolName);
// The resource path of the fallback SVG (":/icons/symbols/<symbol>.svg").
QString fallbackPath(const QString &symbolName);
} // namespace SymbolIcons

} // namespace quarlo
