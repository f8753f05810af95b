#pragma once
// Corner presets. Choosing one writes borderRadiusForStyle into the record's borderRadius; the
// record never applies it by itself.
#include "style/RawValueEnum.h"

namespace quarlo {

enum class BorderStyle { sharp, curved, round };

template<> struct RawValueTable<BorderStyle> {
    static constexpr std::array<RawValueEntry<BorderStyle>, 3> entries{{
        {BorderStyle::sharp, u"sharp"},
        {BorderStyle::curved, u"curved"},
        {BorderStyle::round, u"round"},
    }};
};

constexpr double borderRadiusForStyle(BorderStyle style) {
    switch (style) {
    case BorderStyle::sharp:
        return 0;
    case BorderStyle::curved:
        return 12;
    case BorderStyle::round:
        return 24;
    }
    return 0;
}

} // namespace quarlo
