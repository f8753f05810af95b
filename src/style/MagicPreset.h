#pragma once
// A one-click background colour (a single colour, or several drawn as a diagonal gradient).
#include "style/RgbaColor.h"
#include <QUuid>
#include <vector>

namespace quarlo {

struct MagicPreset {
    QUuid id;
    std::vector<RgbaColor> colors;

    bool operator==(const MagicPreset &) const = default;
};

} // namespace quarlo
