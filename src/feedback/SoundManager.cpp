#include "feedback/SoundManager.h"

#include "feedback/SoundSelection.h"
#include "platform/SoundBackend.h"

namespace quarlo {

SoundManager::SoundManager(QObject *parent)
    : QObject(parent) {
    // One thread keeps requests in order: a later sound always replaces an earlier one.
    m_worker.setMaxThreadCount(1);
}

SoundManager::~SoundManager() {
    m_worker.waitForDone();
}

void SoundManager::setBackend(std::unique_ptr<SoundBackend> backend) {
    m_worker.waitForDone();
    m_backend = std::move(backend);
}

void SoundManager::waitForIdle() {
    m_worker.waitForDone();
}

void SoundManager::playSound(CaptureSound sound, float volume) {
    // The file lookup is cheap and reads only the file system; do it here so the worker needs
    // nothing from the caller's thread.
    const QStringList files = SoundSelection::existingFiles(SoundSelection::fileCandidates(sound));
    const QString eventId = SoundSelection::themeEventId(sound);
    const std::optional<double> decibels = SoundSelection::decibelsForVolume(volume);
    m_worker.start([this, files, eventId, decibels] {
        if (!m_backend)
            m_backend = SoundBackend::createSystem();
        m_backend->stop();
        if (!decibels)
            return;
        for (const QString &file : files) {
            if (m_backend->playFile(file, *decibels))
                return;
        }
        m_backend->playThemeSound(eventId, *decibels);
    });
}

} // namespace quarlo
