#pragma once
// The preferences that go beyond the settings record, kept in Preferences.json beside
// Settings.json (which keeps its seven keys): how captures are copied and saved, and the delay
// before a capture.
//
// Stored form: one JSON object with exactly these keys, all required (unknown keys ignored):
//   {"copyCapturesWithStyle": false, "saveCapturesToScreenshots": false, "captureDelay": 0}
// captureDelay is whole seconds, one of captureDelays. Anything else decodes to nothing, and the
// store then gives the complete defaults (the file is left as it was). SettingsStore keeps the
// record.
#include <QByteArray>
#include <array>
#include <optional>

namespace quarlo {

struct Preferences {
    // Captures go to the clipboard composed with the style marked for new captures.
    bool copyCapturesWithStyle = false;
    // Every capture is also written to the Screenshots folder of the desktop's pictures folder.
    bool saveCapturesToScreenshots = false;
    // Seconds between the request and the capture (a countdown shows meanwhile).
    int captureDelay = 0;

    bool operator==(const Preferences &) const = default;
};

inline constexpr std::array<int, 4> captureDelays{0, 3, 5, 10};

QByteArray encodePreferences(const Preferences &preferences);
std::optional<Preferences> decodePreferences(const QByteArray &bytes);

} // namespace quarlo
