#pragma once
// Fills a translated format text whose placeholders are "%lld" (an integer) and "%@" (a text),
// taking the arguments in order, as the translation tables write them ("%lld°", "%@ — %@").
// Placeholders without an argument stay as they are; extra arguments are ignored.
#include <QString>
#include <QStringList>

QString fillFormatKey(const QString &format, const QStringList &arguments);
