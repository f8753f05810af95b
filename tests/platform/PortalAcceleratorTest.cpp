#include "platform/PortalAccelerator.h"

#include <gtest/gtest.h>

using namespace quarlo;

TEST(PortalAccelerator, StoredShortcutsBecomePortalTriggers) {
    constexpr std::uint64_t shift = 0x20000, control = 0x40000, option = 0x80000, command = 0x100000;
    struct Row {
        int evdev;
        std::uint64_t modifiers;
        std::optional<QString> trigger;
    };
    const std::vector<Row> rows = {
        {5, shift | option, QStringLiteral("SHIFT+ALT+4")},  // the default area shortcut
        {20, shift | option, QStringLiteral("SHIFT+ALT+t")}, // the default window shortcut
        {30, control | command, QStringLiteral("CTRL+LOGO+a")},
        {2, shift | control | option | command, QStringLiteral("SHIFT+CTRL+ALT+LOGO+1")},
        {99, 0, QStringLiteral("Print")},
        {59, option, QStringLiteral("ALT+F1")},
        {57, control, QStringLiteral("CTRL+space")},
        {12, shift | 0x10000 /* Caps Lock */, QStringLiteral("SHIFT+minus")},
        {104, 0, QStringLiteral("Prior")},
        {0, shift, std::nullopt},
        {240, shift, std::nullopt},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.evdev);
        EXPECT_EQ(PortalAccelerator::fromKey(row.evdev, row.modifiers), row.trigger);
    }
}
