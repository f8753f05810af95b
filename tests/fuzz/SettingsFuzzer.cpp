// The settings decoder on any bytes: never a crash, and whatever it accepts encodes to a
// document that decodes to the same record (and to the same bytes again).
#include "settings/SettingsCodec.h"

#include <cstdlib>

using namespace quarlo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<Settings> decoded = decodeSettings(bytes);
    if (!decoded)
        return 0;
    const QByteArray encoded = encodeSettings(*decoded);
    const std::optional<Settings> again = decodeSettings(encoded);
    if (!again || !(*again == *decoded) || encodeSettings(*again) != encoded)
        std::abort();
    return 0;
}
