#include "platform/HandoverRules.h"

#include <gtest/gtest.h>

using namespace quarlo;

using HandoverRules::HandoverWait;

// A manager that loses the first target it copied loses only TIMESTAMP; content that Qt answers
// under other names is left to Qt.
TEST(HandoverRules, AdvertisesTimestampFirstForAPicture) {
    const QList<QByteArray> expected{"TIMESTAMP", "TARGETS", "MULTIPLE", "image/png"};
    EXPECT_EQ(HandoverRules::advertisedTargets({QStringLiteral("image/png")}), expected);
    for (const char *format : {"text/plain", "text/uri-list", "application/x-qt-image", "image/ppm"}) {
        SCOPED_TRACE(format);
        EXPECT_TRUE(
            HandoverRules::advertisedTargets({QStringLiteral("image/png"), QString::fromLatin1(format)})
                .isEmpty());
    }
    EXPECT_TRUE(HandoverRules::advertisedTargets({}).isEmpty());
}

TEST(HandoverRules, AWholeCopyHoldsTimestampAndEveryFormat) {
    const QList<QByteArray> expected{"TIMESTAMP", "image/png"};
    EXPECT_EQ(HandoverRules::copiedTargets({QStringLiteral("image/png")}), expected);
}

TEST(HandoverRules, WaitEndsOnAnAnswerAQuietCopyOrTheDeadline) {
    struct Case {
        const char *name;
        bool answered, copied;
        qint64 lastActivity, now;
        bool finished;
    };
    // Asked at 1000 ms; settle 100 ms, deadline 600 ms.
    const Case cases[] = {
        {"nothing yet", false, false, -1, 1050, false},
        {"answered", true, false, -1, 1001, true},
        {"copied long before, quiet since the request", false, true, 200, 1100, true},
        {"copied long before, too soon after the request", false, true, 200, 1099, false},
        {"copy still running", false, true, 1450, 1500, false},
        {"copy done and quiet", false, true, 1450, 1550, true},
        {"only the picture taken, still busy", false, false, 1010, 1599, false},
        {"deadline", false, false, 1590, 1600, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HandoverWait wait;
        wait.requestedMs = 1000;
        wait.answered = c.answered;
        wait.copied = c.copied;
        wait.lastActivityMs = c.lastActivity;
        EXPECT_EQ(wait.finished(c.now), c.finished);
    }
}
