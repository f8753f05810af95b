// `quarlo --edit FILE|-`: the command line, the line that hands it to the running instance, and the
// private copy of a picture on standard input.
#include "app/EditPicture.h"
#include "TestSupport.h"
#include "app/CommandLine.h"
#include "app/EditMessage.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <gtest/gtest.h>

using namespace quarlo;

TEST(EditCommandLine, TakesOnePictureFileOrStandardInput) {
    struct Row {
        QStringList arguments;
        CommandLine::Kind kind;
        QString editFile;
    };
    using Kind = CommandLine::Kind;
    const Row rows[] = {
        {{"--edit", "shot.png"}, Kind::run, "shot.png"},
        {{"--edit", "-"}, Kind::run, "-"},
        {{"--edit=my shot.heic"}, Kind::run, "my shot.heic"},
        {{"-platform", "offscreen", "--edit", "a.png"}, Kind::run, "a.png"},
        {{"--edit"}, Kind::invalid, ""},
        {{"--edit="}, Kind::invalid, ""},
        {{"--edit", "a.png", "b.png"}, Kind::invalid, ""},
        {{"--edit", "a.png", "--quit"}, Kind::invalid, ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.arguments.join(QLatin1Char(' ')).toStdString());
        const CommandLine parsed = parseCommandLine(row.arguments);
        EXPECT_EQ(parsed.kind, row.kind);
        EXPECT_EQ(parsed.editFile, row.editFile);
        EXPECT_EQ(parsed.action, InstanceAction::activate);
        EXPECT_EQ(parsed.error.isEmpty(), row.kind != Kind::invalid);
    }
    EXPECT_TRUE(commandLineHelp().contains(QLatin1String("--edit")));
}

TEST(EditMessage, CarriesAnyPathInOneLineAndRejectsEverythingElse) {
    for (const EditMessage &message :
         {EditMessage{"/home/me/shot.png", false}, EditMessage{"/tmp/with space/and\nnewline ü.png", true},
          EditMessage{"/a%20b", false}}) {
        const QByteArray line = encodeEditMessage(message);
        EXPECT_TRUE(line.endsWith('\n'));
        EXPECT_EQ(line.count('\n'), 1);
        EXPECT_EQ(decodeEditMessage(line), message);
    }
    for (const char *junk : {"", "edit\n", "edit \n", "edit relative.png\n", "edit /a b\n", "edit-once\n",
                             "quit\n", "EDIT /a\n", "edit /a\x01\n"})
        EXPECT_EQ(decodeEditMessage(QByteArray(junk)), std::nullopt) << junk;
    EXPECT_EQ(decodeEditMessage("edit /" + QByteArray(maxEditMessage, 'a')), std::nullopt);
}

TEST(EditPicture, CopiesStandardInputToAPrivateFileItMayLaterRemove) {
    test::ScratchDir dir;
    QImage picture(12, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString source = dir.file("in.png");
    ASSERT_TRUE(picture.save(source));
    std::FILE *input = std::fopen(QFile::encodeName(source).constData(), "rb");
    ASSERT_NE(input, nullptr);
    QString error;
    const QString copy = EditPicture::copyInput(input, dir.path(), &error);
    std::fclose(input);
    ASSERT_FALSE(copy.isEmpty()) << error.toStdString();
    EXPECT_EQ(QFileInfo(copy).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    EXPECT_TRUE(EditPicture::isInputCopy(copy, dir.path()));
    EXPECT_FALSE(EditPicture::isInputCopy(source, dir.path()));
    EXPECT_FALSE(EditPicture::isInputCopy(copy, QDir::tempPath()));
    const auto read = EditPicture::read(copy);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size(), QSize(12, 8));
}

TEST(EditPicture, EmptyInputAndNonPicturesGiveNothingAndLeaveNothing) {
    test::ScratchDir dir;
    std::FILE *empty = std::tmpfile();
    QString error;
    EXPECT_TRUE(EditPicture::copyInput(empty, dir.path(), &error).isEmpty());
    std::fclose(empty);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    test::writeAll(dir.file("notes.png"), "not a picture");
    EXPECT_FALSE(EditPicture::read(dir.file("notes.png")));
    EXPECT_FALSE(EditPicture::read(dir.file("missing.png")));
    EXPECT_FALSE(EditPicture::read(dir.path()));
}

TEST(DelayedCaptureCommandLine, ADelayGoesWithACaptureOnly) {
    struct Row {
        QStringList arguments;
        bool valid;
        InstanceAction action;
        std::optional<int> delay;
    };
    const Row rows[] = {
        {{"--capture-screen"}, true, InstanceAction::captureScreen, std::nullopt},
        {{"--capture-area", "--delay", "3"}, true, InstanceAction::captureArea, 3},
        {{"--delay", "10", "--capture-window"}, true, InstanceAction::captureWindow, 10},
        {{"--capture-screen", "--delay=0"}, true, InstanceAction::captureScreen, 0},
        {{"--delay", "3"}, false, InstanceAction::activate, 3},
        {{"--quit", "--delay", "3"}, false, InstanceAction::activate, 3},
        {{"--capture-area", "--delay"}, false, InstanceAction::activate, std::nullopt},
        {{"--capture-area", "--delay", "-1"}, false, InstanceAction::activate, std::nullopt},
        {{"--capture-area", "--delay", "61"}, false, InstanceAction::activate, std::nullopt},
        {{"--capture-area", "--delay", "2.5"}, false, InstanceAction::activate, std::nullopt},
        {{"--capture-area", "--delay", "3", "--delay", "4"}, false, InstanceAction::activate, 3},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.arguments.join(QLatin1Char(' ')).toStdString());
        const CommandLine parsed = parseCommandLine(row.arguments);
        EXPECT_EQ(parsed.kind == CommandLine::Kind::run, row.valid);
        if (row.valid) {
            EXPECT_EQ(parsed.action, row.action);
            EXPECT_EQ(parsed.delay, row.delay);
        }
    }
}

TEST(DelayedCaptureCommandLine, TheLineToTheRunningInstanceRoundTrips) {
    for (InstanceAction action :
         {InstanceAction::captureArea, InstanceAction::captureWindow, InstanceAction::captureScreen}) {
        for (int delay : {0, 3, 60}) {
            const QByteArray line = encodeDelayedCapture({action, delay});
            EXPECT_EQ(decodeDelayedCapture(line), (DelayedCapture{action, delay})) << line.constData();
            EXPECT_EQ(decodeInstanceMessage(line), std::nullopt);
        }
    }
    EXPECT_EQ(decodeInstanceMessage("capture-screen\n"), InstanceAction::captureScreen);
    for (const char *junk : {"quit delay=3\n", "capture-area delay=\n", "capture-area delay=61\n",
                             "capture-area delay=3x\n", "capture-area delay=-3\n", "capture-area 3\n"})
        EXPECT_EQ(decodeDelayedCapture(QByteArray(junk)), std::nullopt) << junk;
}

TEST(ScriptedCaptureCommandLine, OutputStyleAndClipboardGoWithACapture) {
    struct Row {
        QStringList arguments;
        bool valid;
        QString output;
        QString style;
        bool clipboard;
    };
    const Row rows[] = {
        {{"--capture-area", "--output", "-"}, true, "-", "", false},
        {{"--capture-area", "--output", "a.png", "--style", "s.json"}, true, "a.png", "s.json", false},
        {{"--capture-window", "--style=s.json", "--clipboard", "--output=b.webp"},
         true,
         "b.webp",
         "s.json",
         true},
        {{"--capture-screen", "--delay", "3", "--output", "-"}, true, "-", "", false},
        {{"--output", "-"}, false, "", "", false},
        {{"--quit", "--output", "-"}, false, "", "", false},
        // Without --output, --style is Qt's widget style, as it always was.
        {{"--capture-area", "--style", "fusion"}, true, "", "", false},
        {{"--capture-area", "--clipboard"}, false, "", "", false},
        {{"--capture-area", "--output"}, false, "", "", false},
        {{"--capture-area", "--output", "a.png", "--output", "b.png"}, false, "", "", false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.arguments.join(QLatin1Char(' ')).toStdString());
        const CommandLine parsed = parseCommandLine(row.arguments);
        EXPECT_EQ(parsed.kind == CommandLine::Kind::run, row.valid);
        if (!row.valid)
            continue;
        EXPECT_EQ(parsed.output, row.output);
        EXPECT_EQ(parsed.styleFile, row.style);
        EXPECT_EQ(parsed.clipboard, row.clipboard);
    }
}
