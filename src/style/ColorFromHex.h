#pragma once
// Parses colour texts such as "2d2d2d", "#fff" or "80ff0000" (alpha first). Never fails: text of
// any length other than 3, 6 or 8 characters (after trimming) gives opaque black.
//
// 1. Trim characters that are not letters or digits (Unicode-aware) from both ends.
// 2. Read a hex number from the start with an unsigned 64-bit accumulator, skipping an optional
//    "0x"/"0X"; reading stops at the first non-hex character (nothing read: 0).
// 3. Choose by the trimmed length n: 3 -> RGB nibbles x17; 6 -> RRGGBB; 8 -> AARRGGBB; else black.
#include "style/RgbaColor.h"
#include <QStringView>

namespace quarlo {

RgbaColor colorFromHex(QStringView text);

} // namespace quarlo
