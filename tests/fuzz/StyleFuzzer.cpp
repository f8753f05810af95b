// The style readers on any bytes: quarlo-render's style file and the saved styles document.
// Never a crash; a saved styles document that reads encodes to one that reads again.
#include "quarlo-render/StyleJson.h"
#include "style/SavedStyles.h"

#include <cstdlib>

using namespace quarlo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const StyleJsonResult parsed =
        parseStyleJson(bytes, ScreenshotStyleConfig{}, QStringLiteral("/nonexistent"));
    if (!parsed.style && parsed.error.isEmpty())
        std::abort(); // a refusal always says why
    if (const auto styles = decodeSavedStyles(bytes)) {
        if (!decodeSavedStyles(encodeSavedStyles(*styles)))
            std::abort();
    }
    return 0;
}
