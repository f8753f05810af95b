#include "platform/CanberraSoundBackend.h"

#include <QByteArray>
#include <canberra.h>
#include <dlfcn.h>

// Every sound uses the same id, so cancelling it stops whatever we played last.
static constexpr uint32_t kSoundId = 1;

struct CanberraApi {
    decltype(&ca_context_create) create = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;
    decltype(&ca_context_set_driver) setDriver = nullptr;
    decltype(&ca_context_change_props) changeProps = nullptr;
    decltype(&ca_context_open) open = nullptr;
    decltype(&ca_context_play) play = nullptr;
    decltype(&ca_context_cancel) cancel = nullptr;
};

namespace {

template<typename F> bool resolve(void *library, const char *name, F &function) {
    function = reinterpret_cast<F>(dlsym(library, name));
    return function != nullptr;
}

// Opened once per process and never closed: libcanberra keeps driver modules loaded itself.
const CanberraApi *loadCanberra() {
    static const CanberraApi *api = []() -> const CanberraApi * {
        void *library = dlopen("libcanberra.so.0", RTLD_LAZY | RTLD_LOCAL);
        if (!library)
            return nullptr;
        static CanberraApi loaded;
        const bool complete = resolve(library, "ca_context_create", loaded.create) &&
                              resolve(library, "ca_context_destroy", loaded.destroy) &&
                              resolve(library, "ca_context_set_driver", loaded.setDriver) &&
                              resolve(library, "ca_context_change_props", loaded.changeProps) &&
                              resolve(library, "ca_context_open", loaded.open) &&
                              resolve(library, "ca_context_play", loaded.play) &&
                              resolve(library, "ca_context_cancel", loaded.cancel);
        return complete ? &loaded : nullptr;
    }();
    return api;
}

} // namespace

std::unique_ptr<SoundBackend> SoundBackend::createSystem() {
    return std::make_unique<CanberraSoundBackend>();
}

CanberraSoundBackend::CanberraSoundBackend() = default;

CanberraSoundBackend::~CanberraSoundBackend() {
    if (m_context)
        m_api->destroy(m_context);
}

bool CanberraSoundBackend::ensureContext() {
    if (m_context)
        return true;
    if (!m_api)
        m_api = loadCanberra();
    if (!m_api)
        return false;
    ca_context *context = nullptr;
    if (m_api->create(&context) != CA_SUCCESS)
        return false;
    // Only the PulseAudio driver honours the volume; the ALSA fallback would also print to stderr
    // when no server runs.
    if (m_api->setDriver(context, "pulse") != CA_SUCCESS ||
        m_api->changeProps(context, CA_PROP_APPLICATION_NAME, "Quarlo", CA_PROP_APPLICATION_ID, QUARLO_APP_ID,
                           static_cast<const char *>(nullptr)) != CA_SUCCESS ||
        m_api->open(context) != CA_SUCCESS) {
        m_api->destroy(context);
        return false;
    }
    m_context = context;
    return true;
}

bool CanberraSoundBackend::play(const char *property, const QByteArray &value, double decibels) {
    if (!ensureContext())
        return false;
    m_api->cancel(m_context, kSoundId);
    const QByteArray volume = QByteArray::number(decibels, 'f', 2);
    const int result = m_api->play(m_context, kSoundId, property, value.constData(), CA_PROP_CANBERRA_VOLUME,
                                   volume.constData(), CA_PROP_CANBERRA_CACHE_CONTROL, "never",
                                   static_cast<const char *>(nullptr));
    if (result == CA_ERROR_DISCONNECTED || result == CA_ERROR_STATE) {
        // The server went away: drop the context so the next sound reconnects.
        m_api->destroy(m_context);
        m_context = nullptr;
    }
    return result == CA_SUCCESS;
}

bool CanberraSoundBackend::playFile(const QString &path, double decibels) {
    return play(CA_PROP_MEDIA_FILENAME, path.toLocal8Bit(), decibels);
}

bool CanberraSoundBackend::playThemeSound(const QString &eventId, double decibels) {
    return play(CA_PROP_EVENT_ID, eventId.toUtf8(), decibels);
}

void CanberraSoundBackend::stop() {
    if (m_context)
        m_api->cancel(m_context, kSoundId);
}
