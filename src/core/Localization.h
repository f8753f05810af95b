#pragma once
// Shown texts are Qt id-based translations: the id is the text's key, the English text follows in
// a "//%" comment so that lupdate writes it into every table:
//
//   //% "Copied"
//   button->setText(qtTrId("copied"));
//
// A key chosen at run time is marked where it is written, with QT_TRID_NOOP and its "//%" text,
// and translated with qtTrId where it is shown. Placeholders are %1, %2 (QString::arg), numbers go
// through QLocale. `cmake --build build --target quarlo_lupdate` refreshes the tables.
#include <QLocale>
#include <QString>
#include <QStringList>

namespace quarlo {

// The table names ("de", "pt_BR", ...) to load for these UI languages, best first; English, the
// table that holds every text, always comes last so that a language missing a text shows English.
QStringList translationLanguages(const QStringList &uiLanguages, const QStringList &available);

// Installs Quarlo's tables and Qt's own (qtbase: dialogs, key names in shortcuts) for the user's
// language (LANGUAGE, then LC_ALL/LC_MESSAGES/LANG). Call once after the application object
// exists. Returns the language chosen ("en" when none of the user's languages is shipped).
QString installTranslations();
// The same for the given UI languages ("de-DE", "pt-BR"), best first; tests pin their language so.
QString installTranslations(const QStringList &uiLanguages);

// Removes what installTranslations installed, so that another language can follow.
void removeTranslations();

// The table names shipped with the program.
QStringList availableTranslations();

} // namespace quarlo
