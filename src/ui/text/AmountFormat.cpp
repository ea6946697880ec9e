/*
 * Turns numbers into short text for labels, either in full with grouped digits or rounded to one
 * decimal with a unit letter.
 */
#include "ui/text/AmountFormat.h"

#include <array>

#include "engine/core/Format.h"

namespace Vessa {

std::string FormatHighAmount(int value) {
    constexpr int firstGrouped = 10'000;
    constexpr std::string_view thinSpace = "\u2009";
    std::string text = std::to_string(value);
    if (value < firstGrouped) return text;
    // Goes from the right, so an insertion never shifts the places still to come: 1234567 is split
    // at 4, then at 1.
    for (auto at = std::ssize(text) - 3; at > 0; at -= 3) text.insert(static_cast<std::size_t>(at), thinSpace);
    return text;
}

std::string FormatCompactNumber(std::int64_t number) {
    struct Unit {
        std::uint64_t size;
        char suffix;
    };
    constexpr std::array<Unit, 4> units{
        {{1'000'000'000'000, 'T'}, {1'000'000'000, 'B'}, {1'000'000, 'M'}, {1'000, 'K'}}};

    // Negating as unsigned also works for the lowest int64, whose positive counterpart does not
    // fit in the signed type.
    const auto amount = number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
    // The units run from large to small, because the first one that fits is taken.
    for (const auto [size, suffix] : units) {
        if (amount < size) continue;
        // Adding half a tenth rounds to the nearest one: 1250 gives (1250 + 50) / 100 = 13, so
        // "1.3K", and 1999 gives 20, so "2K".
        const std::uint64_t tenths = (amount + size / 20) / (size / 10);
        const std::string decimal = tenths % 10 == 0 ? "" : fmt::format(".{}", tenths % 10);
        return fmt::format("{}{}{}{}", number < 0 ? "-" : "", tenths / 10, decimal, suffix);
    }
    return std::to_string(number);
}

}  // namespace Vessa
