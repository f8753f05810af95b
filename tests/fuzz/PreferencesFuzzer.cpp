// The small readers of this program's own inputs on any bytes: Preferences.json, and the lines a
// later process hands to the running instance (an edit or copy request, a delayed capture).
// Never a crash; whatever they accept encodes to what decodes to the same again.
#include "app/CommandLine.h"
#include "app/EditMessage.h"
#include "settings/Preferences.h"

#include <cstdlib>

using namespace quarlo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (const std::optional<Preferences> preferences = decodePreferences(bytes)) {
        if (decodePreferences(encodePreferences(*preferences)) != preferences)
            std::abort();
    }
    if (const std::optional<EditMessage> message = decodeEditMessage(bytes)) {
        if (decodeEditMessage(encodeEditMessage(*message)) != message)
            std::abort();
    }
    if (const std::optional<DelayedCapture> capture = decodeDelayedCapture(bytes)) {
        if (decodeDelayedCapture(encodeDelayedCapture(*capture)) != capture)
            std::abort();
    }
    (void)decodeInstanceMessage(bytes);
    return 0;
}
