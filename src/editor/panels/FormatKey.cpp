#include "editor/panels/FormatKey.h"

QString fillFormatKey(const QString &format, const QStringList &arguments) {
    static const QString integer = QStringLiteral("%lld");
    static const QString text = QStringLiteral("%@");
    QString result;
    qsizetype position = 0;
    qsizetype next = 0;
    while (position < format.size()) {
        const bool isInteger = QStringView(format).mid(position).startsWith(integer);
        const bool isText = !isInteger && QStringView(format).mid(position).startsWith(text);
        if ((isInteger || isText) && next < arguments.size()) {
            result += arguments.at(next++);
            position += isInteger ? integer.size() : text.size();
        } else {
            result += format.at(position++);
        }
    }
    return result;
}
