#pragma once

// Enumerations to and from their names, with no table to keep: the compiler spells them in a function's signature.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// The values searched for names. Specialise it beside an enumeration whose values lie elsewhere.
template <class E>
struct EnumRange {
    static constexpr int min = -1;
    static constexpr int max = 127;
};

struct EnumEntry {
    int value;
    std::string_view name;
};

namespace Detail {

template <auto... values>
const char* Spell() {
    return __PRETTY_FUNCTION__;
}

template <class E, int... offsets>
const char* SpellRange(std::integer_sequence<int, offsets...>) {
    return Spell<static_cast<E>(EnumRange<E>::min + offsets)...>();
}

std::vector<EnumEntry> ParseEnumerators(std::string_view signature, int firstValue);

}  // namespace Detail

/// The named values, in rising order.
template <class E>
const std::vector<EnumEntry>& EnumEntries() {
    using Offsets = std::make_integer_sequence<int, EnumRange<E>::max - EnumRange<E>::min + 1>;
    static const auto entries = Detail::ParseEnumerators(Detail::SpellRange<E>(Offsets{}), EnumRange<E>::min);
    return entries;
}

template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumEntry& entry : EnumEntries<E>()) values.push_back(static_cast<E>(entry.value));
    return values;
}

/// A value without a name is written as its number.
template <class E>
std::string EnumName(E value) {
    for (const EnumEntry& entry : EnumEntries<E>()) {
        if (static_cast<E>(entry.value) == value) return std::string(entry.name);
    }
    return std::to_string(static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const EnumEntry& entry : EnumEntries<E>()) {
        if (entry.name == name) return static_cast<E>(entry.value);
    }
    return std::nullopt;
}

}  // namespace Engine
