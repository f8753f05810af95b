#pragma once
// Plays the capture sounds. A new sound stops the one playing; with no sound server nothing plays
// and nothing is reported. The sound library is loaded on first use, and playback requests run on
// one worker thread in the order they were made, so the caller never waits for the sound server.
// The application object owns one and hands it to what plays sounds (the capture, the sound
// section's test button); destroying it waits for the requests made so far.
#include "settings/CaptureSound.h"
#include <QObject>
#include <QThreadPool>
#include <memory>

namespace quarlo {

class SoundBackend;

class SoundManager : public QObject {
    Q_OBJECT
public:
    explicit SoundManager(QObject *parent = nullptr);
    ~SoundManager() override;

    // volume 0...1 (0 is silence).
    void playSound(CaptureSound sound, float volume);

    // Replaces the sound backend (tests install one that records what it is asked to play).
    void setBackend(std::unique_ptr<SoundBackend> backend);
    // Blocks until every request made so far has reached the backend.
    void waitForIdle();

private:
    QThreadPool m_worker;
    // Used only on the worker thread once created; created by the first request.
    std::unique_ptr<SoundBackend> m_backend;
};

} // namespace quarlo
