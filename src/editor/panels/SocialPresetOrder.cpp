#include "editor/panels/SocialPresetOrder.h"

#include <algorithm>

namespace quarlo {

std::vector<SocialMediaPreset> socialPresetsInDisplayOrder(const std::vector<SocialMediaPreset> &catalogue) {
    std::vector<SocialMediaPreset> ordered = catalogue;
    // UTF-16 comparison would misplace characters beyond the basic plane; UTF-8 bytes do not.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const SocialMediaPreset &a, const SocialMediaPreset &b) {
                         return a.platform.toUtf8() < b.platform.toUtf8();
                     });
    return ordered;
}

} // namespace quarlo
