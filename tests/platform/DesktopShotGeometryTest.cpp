#include "platform/DesktopShotGeometry.h"
#include "platform/PortalRequest.h"

#include <gtest/gtest.h>

using namespace quarlo;

TEST(DesktopShotGeometry, EachScreenIsFoundInThePictureOfTheWholeDesktop) {
    struct Row {
        const char *name;
        QList<QRect> screens;
        QSize shot;
        QList<QRect> parts;
    };
    const std::vector<Row> rows = {
        {"one screen", {QRect(0, 0, 1280, 800)}, QSize(1280, 800), {QRect(0, 0, 1280, 800)}},
        {"one screen at scale 2", {QRect(0, 0, 1280, 800)}, QSize(2560, 1600), {QRect(0, 0, 2560, 1600)}},
        {"two side by side",
         {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)},
         QSize(3200, 1080),
         {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)}},
        {"a screen left of the origin",
         {QRect(-1280, 0, 1280, 800), QRect(0, 0, 1280, 800)},
         QSize(2560, 800),
         {QRect(0, 0, 1280, 800), QRect(1280, 0, 1280, 800)}},
        {"fractional scale 1.5 keeps neighbours tiled",
         {QRect(0, 0, 1001, 600), QRect(1001, 0, 1001, 600)},
         QSize(3003, 900),
         {QRect(0, 0, 1502, 900), QRect(1502, 0, 1501, 900)}},
        {"a picture smaller than the desktop is clipped, never read past",
         {QRect(0, 0, 100, 100)},
         QSize(0, 0),
         {QRect()}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QRect box = DesktopShotGeometry::boundingBox(row.screens);
        QList<QRect> parts;
        for (const QRect &screen : row.screens)
            parts << DesktopShotGeometry::screenInShot(row.shot, box, screen);
        EXPECT_EQ(parts, row.parts);
    }
}

TEST(PortalRequest, TheRequestPathFollowsTheSenderAndToken) {
    EXPECT_EQ(PortalRequest::requestPath(QStringLiteral(":1.42"), QStringLiteral("quarlo7")),
              QStringLiteral("/org/freedesktop/portal/desktop/request/1_42/quarlo7"));
}
