// Key-cap texts and key names, with a fake US layout and without any layout.
#include "shortcuts/HotkeyDisplay.h"
#include "shortcuts/KeyName.h"

#include <gtest/gtest.h>

#include <map>

using namespace quarlo;

using namespace Qt::StringLiterals;

namespace {

// What a US layout prints for a few keys, passed through the same trim and upper-case step.
std::optional<QString> usLayout(std::uint16_t keyCode) {
    static const std::map<std::uint16_t, QString> printed = {
        {0, QStringLiteral("a")},     {17, QStringLiteral("t")},  {21, QStringLiteral("4")},
        {36, QStringLiteral("\r")},   {48, QStringLiteral("\t")}, {49, QStringLiteral(" ")},
        {53, QStringLiteral("\x1b")}, {51, QStringLiteral("\b")}, {50, QStringLiteral("`")},
    };
    const auto it = printed.find(keyCode);
    if (it == printed.end())
        return std::nullopt;
    return keyLabelFromLayoutText(it->second);
}

std::optional<QString> noLayout(std::uint16_t) {
    return std::nullopt;
}

constexpr std::uint64_t kShiftAlt = ModifierFlag::Shift | ModifierFlag::Alt;
constexpr std::uint64_t kCapsLock = 0x10000;

struct DisplayCase {
    const char *name;
    HotkeyConfiguration configuration;
    bool withLayout;
    QStringList expected;
};

class DisplayKeys : public testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayKeys, ShowsModifiersInFixedOrderThenTheKey) {
    const DisplayCase &c = GetParam();
    const QStringList keys =
        displayKeys(c.configuration, c.withLayout ? LayoutKeyLookup(usLayout) : noLayout);
    EXPECT_EQ(keys, c.expected) << keys.join(QLatin1Char('|')).toStdString();
}

// The English caps (the test program runs in English).
const QString kSuper = u"Super"_s;
const QString kAlt = u"Alt"_s;
const QString kCtrl = u"Ctrl"_s;
const QString kShift = u"Shift"_s;

INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayKeys,
    testing::Values(
        DisplayCase{"DefaultArea", {21, kShiftAlt}, true, {kAlt, kShift, u"4"_s}},
        DisplayCase{"DefaultWindow", {17, kShiftAlt}, true, {kAlt, kShift, u"T"_s}},
        DisplayCase{"AllFour", {21, shortcutModifierMask}, true, {kSuper, kAlt, kCtrl, kShift, u"4"_s}},
        DisplayCase{"CapsLockBitIgnored", {21, kShiftAlt | kCapsLock}, true, {kAlt, kShift, u"4"_s}},
        DisplayCase{"ReturnWithLayout", {36, 0}, true, {u"↩"_s}},
        DisplayCase{"TabWithLayout", {48, 0}, true, {u"Tab"_s}},
        DisplayCase{"SpaceWithLayout", {49, 0}, true, {u"Space"_s}},
        DisplayCase{"EscapePrintsControlChar", {53, 0}, true, {u"⎋"_s}},
        DisplayCase{"BackspacePrintsControlChar", {51, ModifierFlag::Super}, true, {kSuper, u"⌫"_s}},
        DisplayCase{"Empty", {0, 0}, true, {}},
        // Key code 0 is the A key, which such a record fires on.
        DisplayCase{"CodeZeroIsTheAKey", {0, ModifierFlag::Shift}, true, {kShift, u"A"_s}},
        DisplayCase{"NoLayoutUnknownCode", {200, 0}, false, {u"Key 200"_s}},
        DisplayCase{"NoLayoutF1", {122, 0}, false, {u"F1"_s}},
        DisplayCase{"NoLayoutDigitKey", {21, ModifierFlag::Control}, false, {kCtrl, u"Key 21"_s}},
        DisplayCase{"NoLayoutPageDown", {121, 0}, false, {u"Page Down"_s}},
        DisplayCase{"Print", {112, ModifierFlag::Alt}, false, {kAlt, u"Print"_s}},
        DisplayCase{"Insert", {114, 0}, false, {u"Insert"_s}}),
    [](const testing::TestParamInfo<DisplayCase> &info) { return std::string(info.param.name); });

TEST(DisplayModifierKeys, HeldModifiersInTheFixedOrder) {
    EXPECT_EQ(displayModifierKeys(0), QStringList());
    EXPECT_EQ(displayModifierKeys(ModifierFlag::Shift | ModifierFlag::Alt), (QStringList{kAlt, kShift}));
    EXPECT_EQ(displayModifierKeys(shortcutModifierMask | kCapsLock),
              (QStringList{kSuper, kAlt, kCtrl, kShift}));
}

// The fixed names, with Insert named as Linux keyboards label it and Print added.
TEST(KeyName, SpecialTableNamesEveryListedKey) {
    const std::pair<std::uint16_t, const char16_t *> table[] = {
        {36, u"↩"},    {48, u"Tab"},        {49, u"Space"},  {51, u"⌫"},     {117, u"⌦"},
        {53, u"⎋"},    {114, u"Insert"},    {112, u"Print"}, {115, u"Home"}, {116, u"Page Up"},
        {119, u"End"}, {121, u"Page Down"}, {123, u"←"},     {124, u"→"},    {125, u"↓"},
        {126, u"↑"},   {122, u"F1"},        {120, u"F2"},    {99, u"F3"},    {118, u"F4"},
        {96, u"F5"},   {97, u"F6"},         {98, u"F7"},     {100, u"F8"},   {101, u"F9"},
        {109, u"F10"}, {103, u"F11"},       {111, u"F12"},   {105, u"F13"},  {107, u"F14"},
        {113, u"F15"}, {106, u"F16"},
    };
    for (const auto &[code, name] : table)
        EXPECT_EQ(keyName(code, noLayout), QString::fromUtf16(name)) << code;
    EXPECT_EQ(specialKeyName(21), std::nullopt);
}

TEST(KeyName, LayoutNameWinsOverTheTable) {
    const LayoutKeyLookup layout = [](std::uint16_t code) -> std::optional<QString> {
        return code == 122 ? std::optional(QStringLiteral("X")) : std::nullopt;
    };
    EXPECT_EQ(keyName(122, layout), u"X"_s);
    EXPECT_EQ(keyName(0, usLayout), u"A"_s);
    EXPECT_EQ(keyName(50, usLayout), u"`"_s);
}

TEST(KeyName, WithoutAnX11ConnectionTheLayoutHasNoAnswer) {
    // The test program runs offscreen: no keymap to ask.
    EXPECT_EQ(layoutKeyName(21), std::nullopt);
    EXPECT_EQ(keyName(21), u"Key 21"_s);
    EXPECT_EQ(keyName(122), u"F1"_s);
    EXPECT_EQ(keyName(0), u"Key 0"_s);
}

TEST(KeyLabelFromLayoutText, TrimsAndUpperCases) {
    const std::pair<QString, std::optional<QString>> cases[] = {
        {u"a"_s, u"A"_s},
        {u" 4 \n"_s, u"4"_s},
        {u"ß"_s, u"SS"_s},
        {u"é"_s, u"É"_s},
        {u"\u00a0ö\u2028"_s, u"Ö"_s},
        {u""_s, std::nullopt},
        {u"\r"_s, std::nullopt},
        {u"\u2029\u0085\t"_s, std::nullopt},
        {u"\x7f"_s, std::nullopt},
    };
    for (const auto &[printed, expected] : cases)
        EXPECT_EQ(keyLabelFromLayoutText(printed), expected) << printed.toStdString();
}

} // namespace
