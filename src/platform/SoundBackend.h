#pragma once
// A player of short sounds with one voice: starting a sound stops the one still playing. Calls
// block only briefly and may come from any one thread at a time; a backend that cannot play
// (no sound server, unreadable file) returns false and reports nothing.
#include <QString>
#include <memory>

namespace quarlo {

class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    // Plays the file at the absolute `path`, `decibels` relative to full volume (0 = unchanged).
    virtual bool playFile(const QString &path, double decibels) = 0;
    // Plays the desktop sound theme's sound for `eventId`.
    virtual bool playThemeSound(const QString &eventId, double decibels) = 0;
    virtual void stop() = 0;

    // The backend of this desktop (libcanberra, loaded on its first use).
    static std::unique_ptr<SoundBackend> createSystem();
};

} // namespace quarlo
