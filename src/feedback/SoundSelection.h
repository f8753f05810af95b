#pragma once
// Pure rules of the capture-sound player: where a sound's file may be, and how a volume becomes
// the decibel level the sound library wants.
#include "settings/CaptureSound.h"
#include <QStringList>
#include <optional>

namespace quarlo {

namespace SoundSelection {

// Where the file of `sound` may be, in lookup order: the installed data folder, then the source
// tree's resources ("sounds/<raw value>.oga" in each).
QStringList fileCandidates(CaptureSound sound);

// The candidates that exist as files, order kept.
QStringList existingFiles(const QStringList &candidates);

// The desktop sound theme's event id tried when no file plays: the raw value.
QString themeEventId(CaptureSound sound);

// 20 * log10(volume) for a volume in (0, 1]; larger volumes play at full level (0 dB). Silence
// (volume 0, negative or not a number) gives nothing, meaning "play nothing".
std::optional<double> decibelsForVolume(float volume);

} // namespace SoundSelection

} // namespace quarlo
