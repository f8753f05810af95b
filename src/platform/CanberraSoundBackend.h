#pragma once
// SoundBackend over libcanberra's PulseAudio driver (the only driver that honours the volume).
// The library is opened on the first call (platform/LazyCanberra.cpp), so start-up never pays for
// it; when the library or the sound server is missing every call returns false. A failed connection is tried
// again on the next call, so a sound server started later is found.
#include "platform/SoundBackend.h"

struct ca_context;

namespace quarlo {

class CanberraSoundBackend : public SoundBackend {
public:
    CanberraSoundBackend();
    ~CanberraSoundBackend() override;

    bool playFile(const QString &path, double decibels) override;
    bool playThemeSound(const QString &eventId, double decibels) override;
    void stop() override;

private:
    bool ensureContext();
    bool play(const char *property, const QByteArray &value, double decibels);

    ca_context *m_context = nullptr;
};

} // namespace quarlo
