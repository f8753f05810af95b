#include "app/CommandLine.h"

#include <gtest/gtest.h>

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
    for (const char *option :
         {"--capture-area", "--capture-window", "--preferences", "--quit", "--help", "--version"})
        EXPECT_TRUE(help.contains(QLatin1String(option))) << option;
}
