#include "platform/CanberraSoundBackend.h"

#include <QByteArray>
#include <canberra.h>
#include <initializer_list>
#include <utility>

namespace quarlo {

// Every sound uses the same id, so cancelling it stops whatever we played last.
static constexpr uint32_t kSoundId = 1;

namespace {

// The proplist forms of libcanberra's variadic calls (those cannot be forwarded lazily): builds
// a list from key/value pairs, hands it to `call`, and frees it.
template<typename Call>
int withProperties(std::initializer_list<std::pair<const char *, const char *>> properties, Call call) {
    ca_proplist *list = nullptr;
    int result = ca_proplist_create(&list);
    if (result != CA_SUCCESS)
        return result;
    for (const auto &[key, value] : properties) {
        if ((result = ca_proplist_sets(list, key, value)) != CA_SUCCESS)
            break;
    }
    if (result == CA_SUCCESS)
        result = call(list);
    ca_proplist_destroy(list);
    return result;
}

} // namespace

std::unique_ptr<SoundBackend> SoundBackend::createSystem() {
    return std::make_unique<CanberraSoundBackend>();
}

CanberraSoundBackend::CanberraSoundBackend() = default;

CanberraSoundBackend::~CanberraSoundBackend() {
    if (m_context)
        ca_context_destroy(m_context);
}

bool CanberraSoundBackend::ensureContext() {
    if (m_context)
        return true;
    ca_context *context = nullptr;
    if (ca_context_create(&context) != CA_SUCCESS)
        return false;
    // Only the PulseAudio driver honours the volume; the ALSA fallback would also print to stderr
    // when no server runs.
    const auto changeProps = [context](ca_proplist *list) {
        return ca_context_change_props_full(context, list);
    };
    if (ca_context_set_driver(context, "pulse") != CA_SUCCESS ||
        withProperties({{CA_PROP_APPLICATION_NAME, "Quarlo"}, {CA_PROP_APPLICATION_ID, QUARLO_APP_ID}},
                       changeProps) != CA_SUCCESS ||
        ca_context_open(context) != CA_SUCCESS) {
        ca_context_destroy(context);
        return false;
    }
    m_context = context;
    return true;
}

bool CanberraSoundBackend::play(const char *property, const QByteArray &value, double decibels) {
    if (!ensureContext())
        return false;
    ca_context_cancel(m_context, kSoundId);
    const QByteArray volume = QByteArray::number(decibels, 'f', 2);
    const int result =
        withProperties({{property, value.constData()},
                        {CA_PROP_CANBERRA_VOLUME, volume.constData()},
                        {CA_PROP_CANBERRA_CACHE_CONTROL, "never"}},
                       [this](ca_proplist *list) {
                           return ca_context_play_full(m_context, kSoundId, list, nullptr, nullptr);
                       });
    if (result == CA_ERROR_DISCONNECTED || result == CA_ERROR_STATE) {
        // The server went away: drop the context so the next sound reconnects.
        ca_context_destroy(m_context);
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
        ca_context_cancel(m_context, kSoundId);
}

} // namespace quarlo
