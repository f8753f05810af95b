#pragma once
// Finds the program's data files (sounds, the default background, icons) in the data folder beside
// the program, <prefix>/share/quarlo for <prefix>/bin/quarlo, and nowhere else. The build tree has
// the same layout: its share/quarlo links to the source tree's resources/ folder, so programs and
// tests run from the build tree find the files there, while an installed program never looks into
// a source tree (none is compiled into it).
#include <QString>
#include <QStringList>

namespace quarlo {

namespace DataPaths {
// Candidate absolute paths for `relative` (e.g. "sounds/Frog.oga"), in lookup order.
QStringList candidates(const QString &relative);
// The first candidate that exists as a file, or an empty string.
QString find(const QString &relative);
} // namespace DataPaths

} // namespace quarlo
