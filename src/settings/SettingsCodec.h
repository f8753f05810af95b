#pragma once
// The stored form of Settings: one compact JSON object with the keys "hotkey", "tabCaptureHotkey",
// "showDockIcon", "copyToClipboard", "soundEffectsEnabled", "soundEffectsVolume", "captureSound"
// in that order; shortcuts as {"keyCode":N,"modifierFlagsRaw":N} with the full unsigned 64-bit
// word. Decoding is strict: every key required (unknown keys ignored), integers exact and in
// range, booleans as booleans, a known sound name; anything else is no record at all.
#include "settings/Settings.h"
#include <QByteArray>
#include <optional>

namespace quarlo {

QByteArray encodeSettings(const Settings &settings);
std::optional<Settings> decodeSettings(const QByteArray &bytes);

} // namespace quarlo
