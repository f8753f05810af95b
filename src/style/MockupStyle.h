#pragma once
// The frame around the screenshot: plain rounded, on a clear glass plate, on a coloured plate.
#include "style/RawValueEnum.h"

namespace quarlo {

enum class MockupStyle { defaultStyle, glassEffect, border };

template<> struct RawValueTable<MockupStyle> {
    static constexpr std::array<RawValueEntry<MockupStyle>, 3> entries{{
        {MockupStyle::defaultStyle, u"defaultStyle"},
        {MockupStyle::glassEffect, u"glassEffect"},
        {MockupStyle::border, u"border"},
    }};
};

} // namespace quarlo
