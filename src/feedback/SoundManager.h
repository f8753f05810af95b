#pragma once
// Plays the capture sounds. A new sound stops the one playing; with no sound server nothing plays
// and nothing is reported. The sound library is loaded on first use.
#include "settings/CaptureSound.h"
#include <QObject>

class SoundManager : public QObject {
    Q_OBJECT
public:
    static SoundManager &shared();
    // volume 0...1 (0 is silence).
    void playSound(CaptureSound sound, float volume);
};
