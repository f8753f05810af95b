#include "app/EditMessage.h"

#include <QDir>
#include <QFile>

namespace quarlo {

namespace {
const QByteArray editPrefix = "edit ";
const QByteArray oncePrefix = "edit-once ";
const QByteArray copyPrefix = "copy-once ";
} // namespace

QByteArray encodeEditMessage(const EditMessage &message) {
    const QByteArray path = QFile::encodeName(message.path).toPercentEncoding("/");
    if (message.purpose == EditMessage::Purpose::copy)
        return copyPrefix + path + '\n';
    return (message.removeAfterReading ? oncePrefix : editPrefix) + path + '\n';
}

std::optional<EditMessage> decodeEditMessage(const QByteArray &line) {
    if (line.size() > maxEditMessage)
        return std::nullopt;
    QByteArray body = line;
    if (body.endsWith('\n'))
        body.chop(1);
    EditMessage message;
    if (body.startsWith(copyPrefix)) {
        message.removeAfterReading = true;
        message.purpose = EditMessage::Purpose::copy;
        body = body.mid(copyPrefix.size());
    } else if (body.startsWith(oncePrefix)) {
        message.removeAfterReading = true;
        body = body.mid(oncePrefix.size());
    } else if (body.startsWith(editPrefix)) {
        body = body.mid(editPrefix.size());
    } else {
        return std::nullopt;
    }
    // Encoded, a path has no raw space, control byte or newline left.
    for (char c : std::as_const(body)) {
        if (static_cast<unsigned char>(c) <= ' ')
            return std::nullopt;
    }
    message.path = QFile::decodeName(QByteArray::fromPercentEncoding(body));
    if (message.path.isEmpty() || !QDir::isAbsolutePath(message.path))
        return std::nullopt;
    return message;
}

} // namespace quarlo
