#pragma once
// Enumerations whose identity and stored form is a string raw value. Each enumeration gives one
// table of (case, raw value) pairs in declaration order by specialising RawValueTable; everything
// else (raw value of a case, case from a raw value, all cases) reads that table.
//
//   template<> struct RawValueTable<MockupStyle> { static constexpr std::array entries{...}; };
//   rawValue(MockupStyle::border) == u"border";  fromRawValue<MockupStyle>(u"Border") == std::nullopt
#include <QString>
#include <QStringView>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace quarlo {

template<typename E> struct RawValueEntry {
    E value;
    const char16_t *raw;
};

template<typename E> struct RawValueTable; // specialised next to each enumeration

template<typename E> QString rawValue(E value) {
    for (const auto &entry : RawValueTable<E>::entries) {
        if (entry.value == value)
            return QString::fromUtf16(entry.raw);
    }
    return {};
}

// Exact, case-sensitive match; an unknown string gives no case.
template<typename E> std::optional<E> fromRawValue(QStringView raw) {
    for (const auto &entry : RawValueTable<E>::entries) {
        if (raw == QStringView(entry.raw))
            return entry.value;
    }
    return std::nullopt;
}

template<typename E> std::vector<E> allCases() {
    std::vector<E> cases;
    for (const auto &entry : RawValueTable<E>::entries)
        cases.push_back(entry.value);
    return cases;
}

} // namespace quarlo
