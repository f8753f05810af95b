// The picture loaders on any bytes through Qt's image plugins (PNG, JPEG, GIF, WebP, TIFF, BMP
// and the rest, chosen by content), with the header bounds in front of them.
#include "FuzzFile.h"
#include "FuzzGuiApplication.h"
#include "wallpapers/BackgroundImageLoader.h"

using namespace quarlo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // The first byte picks the name: the strict path of loadBackgroundImage follows the
    // extension, the plain load sniffs the content.
    static const char *const names[] = {"input.png", "input.jpg", "input.gif", "input.webp", "input.picture"};
    const int pick = size > 0 ? data[0] % 5 : 0;
    const QString path =
        fuzzFile(size > 0 ? data + 1 : data, size > 0 ? size - 1 : 0, QString::fromLatin1(names[pick]));
    if (auto image = loadBackgroundImage(path))
        resizedToFit(*image, QSize(400, 300));
    loadImageFile(path);
    return 0;
}
