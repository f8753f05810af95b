#pragma once
// The line that hands `quarlo --edit FILE` to the running instance: "edit PATH\n", or
// "edit-once PATH\n" for a file the instance removes once it has read it (the copy of a picture
// that came on standard input); "copy-once PATH\n" asks it to put that picture on the clipboard
// (a scripted capture with --clipboard). PATH is absolute and percent-encoded, so any byte of a file name
// (a space, a newline) travels within the one line.
#include <QByteArray>
#include <QString>
#include <optional>

namespace quarlo {

struct EditMessage {
    enum class Purpose { edit, copy };
    QString path;
    bool removeAfterReading = false;
    Purpose purpose = Purpose::edit; // copy always goes with removeAfterReading

    bool operator==(const EditMessage &) const = default;
};

// Longest line either side accepts: a path of PATH_MAX bytes, every byte encoded.
inline constexpr qsizetype maxEditMessage = 16 + 3 * 4096;

QByteArray encodeEditMessage(const EditMessage &message);
// Nothing for any other line, a relative path, or one longer than maxEditMessage.
std::optional<EditMessage> decodeEditMessage(const QByteArray &line);

} // namespace quarlo
