#include "editor/panels/SocialPresetNames.h"

#include <array>
#include <utility>

namespace quarlo {

namespace {
constexpr std::array<std::pair<const char *, const char *>, 12> kNames{{
    //% "Tweet"
    {"Tweet", QT_TRID_NOOP("social.tweet")},
    //% "Cover"
    {"Cover", QT_TRID_NOOP("social.cover")},
    //% "Thumbnail"
    {"Thumbnail", QT_TRID_NOOP("social.thumbnail")},
    //% "Banner"
    {"Banner", QT_TRID_NOOP("social.banner")},
    //% "Post"
    {"Post", QT_TRID_NOOP("social.post")},
    //% "Portrait"
    {"Portrait", QT_TRID_NOOP("social.portrait")},
    //% "Story"
    {"Story", QT_TRID_NOOP("social.story")},
    //% "Long"
    {"Long", QT_TRID_NOOP("social.long")},
    //% "Optimal"
    {"Optimal", QT_TRID_NOOP("social.optimal")},
    //% "Square"
    {"Square", QT_TRID_NOOP("social.square")},
    //% "Shot"
    {"Shot", QT_TRID_NOOP("social.shot")},
    //% "Full"
    {"Full", QT_TRID_NOOP("social.full")},
}};
} // namespace

QString shownPresetPlatform(const QString &platform) {
    if (platform == QLatin1String("Standard"))
        //% "Standard"
        return qtTrId("social.standard");
    return platform;
}

QString shownPresetName(const QString &name) {
    for (const auto &[english, id] : kNames) {
        if (name == QLatin1String(english))
            return qtTrId(id);
    }
    return name;
}

} // namespace quarlo
