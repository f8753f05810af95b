#pragma once
// The three built-in catalogues. Each is built once per run on first access (from any thread) and
// never changes, so row identifiers are stable within a run and differ between runs.
#include "style/MagicPreset.h"
#include "style/SimpleGradientPreset.h"
#include "style/SocialMediaPreset.h"
#include <vector>

namespace quarlo {

const std::vector<MagicPreset> &magicPresets();
const std::vector<SimpleGradientPreset> &gradientPresets();
const std::vector<SocialMediaPreset> &socialMediaPresets();

} // namespace quarlo
