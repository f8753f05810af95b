#pragma once
// User-visible texts are keys looked up in the translation tables (context "Quarlo"); a key with
// no translation shows as itself.
//
//   button->setText(localized("copied"));
#include <QString>

QString localized(const char *key);
QString localized(const QString &key);

// Installs the translator for the system locale (falling back to the English table). Call once
// after the application object exists.
void installTranslations();
