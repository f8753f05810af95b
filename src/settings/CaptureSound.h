#pragma once
// The eight capture sounds. The raw value is the identity, the stored form, the display name and
// the base name of the sound file.
#include "style/RawValueEnum.h"

namespace quarlo {

enum class CaptureSound { hero, submarine, blow, frog, funk, sosumi, basso, pop };

template<> struct RawValueTable<CaptureSound> {
    static constexpr std::array<RawValueEntry<CaptureSound>, 8> entries{{
        {CaptureSound::hero, u"Hero"},
        {CaptureSound::submarine, u"Submarine"},
        {CaptureSound::blow, u"Blow"},
        {CaptureSound::frog, u"Frog"},
        {CaptureSound::funk, u"Funk"},
        {CaptureSound::sosumi, u"Sosumi"},
        {CaptureSound::basso, u"Basso"},
        {CaptureSound::pop, u"Pop"},
    }};
};

} // namespace quarlo
