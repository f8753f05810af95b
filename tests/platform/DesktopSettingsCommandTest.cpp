// The desktop's keyboard-shortcut settings: only known desktops select a command.
#include "platform/DesktopSettingsCommand.h"

#include <gtest/gtest.h>
#include <utility>

using namespace quarlo;

namespace {

TEST(DesktopSettingsCommand, KnownDesktopsOnly) {
    const DesktopSettingsCommand gnome{QStringLiteral("gnome-control-center"), {QStringLiteral("keyboard")}};
    const DesktopSettingsCommand kde{QStringLiteral("systemsettings"), {QStringLiteral("kcm_keys")}};
    const std::pair<const char16_t *, std::optional<DesktopSettingsCommand>> cases[] = {
        {u"GNOME", gnome},
        {u"ubuntu:GNOME", gnome},
        {u"KDE", kde},
        {u"kde", kde},
        {u"XFCE", std::nullopt},
        {u"", std::nullopt},
        {u"GNOME; rm -rf ~", std::nullopt},
    };
    for (const auto &[desktop, expected] : cases)
        EXPECT_EQ(DesktopSettingsCommand::keyboardShortcuts(QStringView(desktop)), expected)
            << QString::fromUtf16(desktop).toStdString();
    EXPECT_FALSE((DesktopSettingsCommand{QStringLiteral("quarlo-no-such-program"), {}}.launch()));
}

} // namespace
