#include "feedback/SoundManager.h"

SoundManager &SoundManager::shared()
{
    static SoundManager manager;
    return manager;
}

void SoundManager::playSound(CaptureSound, float) {}
