#include "app/CommandLine.h"

#include <gtest/gtest.h>

using namespace quarlo;

TEST(CommandLine, ParsesOneActionOrHelpOrVersion) {
    using Kind = CommandLine::Kind;
    struct Row {
        QStringList arguments;
        Kind kind;
        InstanceAction action;
    };
    const std::vector<Row> rows = {
        {{}, Kind::run, InstanceAction::activate},
        {{QStringLiteral("--capture-area")}, Kind::run, InstanceAction::captureArea},
        {{QStringLiteral("--capture-window")}, Kind::run, InstanceAction::captureWindow},
        {{QStringLiteral("--preferences")}, Kind::run, InstanceAction::preferences},
        {{QStringLiteral("--quit")}, Kind::run, InstanceAction::quit},
        {{QStringLiteral("--help")}, Kind::help, InstanceAction::activate},
        {{QStringLiteral("-h")}, Kind::help, InstanceAction::activate},
        {{QStringLiteral("--version")}, Kind::version, InstanceAction::activate},
        // The internal "activate" is what no option means; it is no option of its own.
        {{QStringLiteral("--activate")}, Kind::invalid, InstanceAction::activate},
        {{QStringLiteral("capture-area")}, Kind::invalid, InstanceAction::activate},
        {{QStringLiteral("--capture")}, Kind::invalid, InstanceAction::activate},
        {{QStringLiteral("--quit"), QStringLiteral("--preferences")},
         Kind::invalid,
         InstanceAction::activate},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.arguments.join(QLatin1Char(' ')).toStdString());
        const CommandLine parsed = parseCommandLine(row.arguments);
        EXPECT_EQ(parsed.kind, row.kind);
        EXPECT_EQ(parsed.action, row.action);
        EXPECT_EQ(parsed.error.isEmpty(), row.kind != Kind::invalid);
    }
}

TEST(CommandLine, QtOptionsAreSteppedOverWithTheirValues) {
    using Kind = CommandLine::Kind;
    struct Row {
        QStringList arguments;
        Kind kind;
        InstanceAction action;
        QString display;
    };
    const std::vector<Row> rows = {
        {{"-platform", "xcb"}, Kind::run, InstanceAction::activate, {}},
        {{"--platform", "offscreen", "--quit"}, Kind::run, InstanceAction::quit, {}},
        {{"-display", ":3", "--capture-area"}, Kind::run, InstanceAction::captureArea, ":3"},
        {{"--preferences", "-style", "fusion", "-reverse"}, Kind::run, InstanceAction::preferences, {}},
        {{"-style=fusion", "--version"}, Kind::version, InstanceAction::activate, {}},
        {{"-h", "-platform", "xcb"}, Kind::help, InstanceAction::activate, {}},
        // A value that looks like one of our options is still the Qt option's value.
        {{"-qwindowtitle", "--quit"}, Kind::run, InstanceAction::activate, {}},
        {{"-display"}, Kind::invalid, InstanceAction::activate, {}},
        {{"--capture-area", "-style"}, Kind::invalid, InstanceAction::activate, {}},
        {{"-platform=xcb"}, Kind::invalid, InstanceAction::activate, {}},
        {{"-display", ":1", "--quit", "--preferences"}, Kind::invalid, InstanceAction::activate, ":1"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.arguments.join(QLatin1Char(' ')).toStdString());
        const CommandLine parsed = parseCommandLine(row.arguments);
        EXPECT_EQ(parsed.kind, row.kind);
        EXPECT_EQ(parsed.action, row.action);
        EXPECT_EQ(parsed.display, row.display);
        EXPECT_EQ(parsed.error.isEmpty(), row.kind != Kind::invalid);
    }
}

TEST(CommandLine, InstanceMessagesRoundTripAndRejectEverythingElse) {
    for (InstanceAction action :
         {InstanceAction::activate, InstanceAction::captureArea, InstanceAction::captureWindow,
          InstanceAction::preferences, InstanceAction::quit}) {
        const QByteArray line = encodeInstanceMessage(action);
        EXPECT_TRUE(line.endsWith('\n'));
        EXPECT_EQ(decodeInstanceMessage(line), action);
        EXPECT_EQ(decodeInstanceMessage(line.chopped(1)), action);
    }
    for (const char *junk : {"", "\n", "quit\n\n", "QUIT\n", "capture-area extra\n", "--quit\n"})
        EXPECT_EQ(decodeInstanceMessage(QByteArray(junk)), std::nullopt) << junk;
}

TEST(CommandLine, HelpNamesEveryOption) {
    const QString help = commandLineHelp();
    for (const char *option : {"--capture-area", "--capture-window", "--preferences", "--quit", "-h",
                               "--help", "--version", "-platform", "-display", "-style"})
        EXPECT_TRUE(help.contains(QLatin1String(option))) << option;
}
