// quarlo-render's command line: accepted forms and the refusals that exit with status 2.
#include "../../tools/quarlo-render/RenderArguments.h"

#include <gtest/gtest.h>

using namespace quarlo;

namespace {

RenderArguments ok(const QStringList &args) {
    const RenderArgumentsResult result = parseRenderArguments(args);
    EXPECT_TRUE(result.arguments) << result.error.toStdString();
    return result.arguments.value_or(RenderArguments{});
}

TEST(RenderArguments, AcceptedForms) {
    EXPECT_EQ(ok({"in.png", "out.png"}), (RenderArguments{{}, false, 1, "in.png", "out.png", false}));
    EXPECT_EQ(ok({"--style", "s.json", "--on-screen", "--scale", "0.5", "in.heic", "OUT.JPG"}),
              (RenderArguments{"s.json", true, 0.5, "in.heic", "OUT.JPG", false}));
    EXPECT_EQ(ok({"--", "-odd.png", "out.webp"}).input, "-odd.png");
    EXPECT_TRUE(ok({"--help"}).help);
    EXPECT_TRUE(ok({"in.png", "-h"}).help);
    EXPECT_TRUE(ok({"--version"}).version);
    EXPECT_FALSE(ok({"--version"}).help);
}

TEST(RenderArguments, RefusalsSayWhy) {
    const std::pair<QStringList, const char *> cases[] = {
        {{}, "expected INPUT and OUTPUT"},
        {{"in.png"}, "expected INPUT and OUTPUT"},
        {{"a.png", "b.png", "c.png"}, "expected INPUT and OUTPUT"},
        {{"--style"}, "--style needs a value"},
        {{"--style", "", "a.png", "b.png"}, "--style needs a value"}, // an unset shell variable
        {{"--frobnicate", "a.png", "b.png"}, "unknown option --frobnicate"},
        {{"--on-screen", "--scale", "0", "a.png", "b.png"}, "--scale needs a number"},
        {{"--on-screen", "--scale", "x", "a.png", "b.png"}, "--scale needs a number"},
        {{"--scale", "2", "a.png", "b.png"}, "--scale applies only with --on-screen"},
        {{"a.png", "b.gif"}, "OUTPUT must end in"},
    };
    for (const auto &[args, mentions] : cases) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const RenderArgumentsResult result = parseRenderArguments(args);
        EXPECT_FALSE(result.arguments);
        EXPECT_TRUE(result.error.contains(QString::fromUtf8(mentions))) << result.error.toStdString();
    }
}

TEST(RenderArguments, OutputFormatByExtension) {
    EXPECT_EQ(outputFormatFor("a.PNG"), "png");
    EXPECT_EQ(outputFormatFor("a.jpeg"), "jpeg");
    EXPECT_EQ(outputFormatFor("a.Jpg"), "jpeg");
    EXPECT_EQ(outputFormatFor("a.webp"), "webp");
    EXPECT_EQ(outputFormatFor("a.tiff"), "");
}

} // namespace
