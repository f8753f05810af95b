#pragma once
// Finds the program's data files (sounds, icons, the default background): first in the installed
// data folder next to the binary (<prefix>/share/quarlo), then in the source tree's resources/
// folder, so the program works both installed and straight from the build tree.
#include <QString>
#include <QStringList>

namespace DataPaths {
// Candidate absolute paths for `relative` (e.g. "sounds/Frog.oga"), in lookup order.
QStringList candidates(const QString &relative);
// The first candidate that exists as a file, or an empty string.
QString find(const QString &relative);
} // namespace DataPaths
