#include "style/ColorFromHex.h"

#include <QString>
#include <cstdint>

namespace quarlo {

namespace {

int hexDigit(char32_t c) {
    if (c >= '0' && c <= '9')
        return int(c - '0');
    if (c >= 'a' && c <= 'f')
        return int(c - 'a' + 10);
    if (c >= 'A' && c <= 'F')
        return int(c - 'A' + 10);
    return -1;
}

} // namespace

RgbaColor colorFromHex(QStringView text) {
    // Work on code points so that letters outside the BMP count as one character.
    const QList<uint> all = text.toUcs4();
    qsizetype begin = 0;
    qsizetype end = all.size();
    while (begin < end && !QChar::isLetterOrNumber(all[begin]))
        ++begin;
    while (end > begin && !QChar::isLetterOrNumber(all[end - 1]))
        --end;
    const qsizetype n = end - begin;

    qsizetype i = begin;
    if (end - i >= 2 && all[i] == '0' && (all[i + 1] == 'x' || all[i + 1] == 'X'))
        i += 2;
    std::uint64_t value = 0;
    for (; i < end; ++i) {
        const int digit = hexDigit(char32_t(all[i]));
        if (digit < 0)
            break;
        value = (value << 4) | std::uint64_t(digit);
    }

    std::uint64_t r = 0, g = 0, b = 0, a = 255;
    switch (n) {
    case 3:
        r = (value >> 8) * 17;
        g = ((value >> 4) & 15) * 17;
        b = (value & 15) * 17;
        break;
    case 6:
        r = value >> 16;
        g = (value >> 8) & 255;
        b = value & 255;
        break;
    case 8:
        a = value >> 24;
        r = (value >> 16) & 255;
        g = (value >> 8) & 255;
        b = value & 255;
        break;
    default:
        break;
    }
    return {double(r) / 255.0, double(g) / 255.0, double(b) / 255.0, double(a) / 255.0};
}

} // namespace quarlo
