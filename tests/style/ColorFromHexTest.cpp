#include "style/ColorFromHex.h"

#include <gtest/gtest.h>

using namespace quarlo;

namespace {
struct HexCase {
    const char16_t *text;
    int r, g, b, a;
};
} // namespace

TEST(ColorFromHex, Table) {
    const HexCase cases[] = {
        {u"fff", 255, 255, 255, 255},
        {u"80ff0000", 255, 0, 0, 128},
        {u"2d2d2d", 45, 45, 45, 255},
        {u"#2d2d2d", 45, 45, 45, 255},
        {u"  #667eea  ", 102, 126, 234, 255},
        {u"12345", 0, 0, 0, 255}, // five digits: no such form
        {u"", 0, 0, 0, 255},
        {u"zzzzzz", 0, 0, 0, 255},         // six characters, no digit read
        {u"12zzzz", 0, 0, 0x12, 255},      // reading stops at the first non-hex character
        {u"0x1234", 0, 0x12, 0x34, 255},   // prefix skipped, length counts the whole text
        {u"#abc#", 0xaa, 0xbb, 0xcc, 255}, // trimmed at both ends
        {u"ä12345", 0, 0, 0, 255},         // a Unicode letter counts in the length but is no digit
    };
    for (const HexCase &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        const RgbaColor color = colorFromHex(c.text);
        EXPECT_EQ(color, (RgbaColor{c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0}));
    }
}
