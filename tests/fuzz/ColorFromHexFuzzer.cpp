// colorFromHex on any UTF-16 text: never a crash, always a colour within 0...1.
#include "style/ColorFromHex.h"

#include <cstdlib>

using namespace quarlo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString text(reinterpret_cast<const QChar *>(data), qsizetype(size / 2));
    const RgbaColor c = colorFromHex(text);
    for (const double v : {c.red, c.green, c.blue, c.opacity})
        if (!(v >= 0.0 && v <= 1.0))
            std::abort();
    // The same text read as Latin-1, as hand-written files mostly are.
    colorFromHex(QString::fromLatin1(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
