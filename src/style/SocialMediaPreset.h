#pragma once
// A fixed canvas size for a social platform; width and height are canvas points.
#include <QString>
#include <QUuid>
#include <cstdint>

namespace quarlo {

struct SocialMediaPreset {
    QUuid id;
    QString platform;
    QString name;
    std::int64_t width = 0;
    std::int64_t height = 0;
    QString icon;  // symbol name
    QString ratio; // display text only, e.g. "16:9"

    bool operator==(const SocialMediaPreset &) const = default;
};

} // namespace quarlo
