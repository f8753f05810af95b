#pragma once
// The order in which the export-size presets are offered: grouped by platform, platforms sorted
// by their text in Unicode scalar order (the byte order of UTF-8), catalogue order within one
// platform.
#include "style/SocialMediaPreset.h"
#include <vector>

namespace quarlo {

std::vector<SocialMediaPreset> socialPresetsInDisplayOrder(const std::vector<SocialMediaPreset> &catalogue);

} // namespace quarlo
