#pragma once
// `quarlo --edit FILE|-`: the picture to open in the editor as if it were a capture. A picture on
// standard input is first copied to a private file (0600, in the instance's own folder), so every
// format the loaders read works the same from a pipe, and a running instance can be handed it.
#include <QImage>
#include <QString>
#include <cstdio>
#include <optional>

namespace quarlo {

namespace EditPicture {
// The most standard input may hold: far above any picture within the decoders' pixel cap.
inline constexpr qint64 maxInputBytes = qint64(1) << 30;

// The picture in `path`, or nothing when it is no regular file or no picture the loaders read.
std::optional<QImage> read(const QString &path);

// Copies `input` (standard input) to a new private file in `directory`; returns its path, or an
// empty string with `error` set (nothing left behind) when it cannot be copied or is empty.
QString copyInput(std::FILE *input, const QString &directory, QString *error);

// Whether `path` is one of the copies copyInput makes in `directory` (the only files the instance
// removes on a later process's word).
bool isInputCopy(const QString &path, const QString &directory);
} // namespace EditPicture

} // namespace quarlo
