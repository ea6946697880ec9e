/*
 * Parses hex colours by checking that all the text is digits, then its length.
 */
#include "engine/core/Color.h"

#include <charconv>

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    std::uint32_t value = 0;
    const char* const end = text.data() + text.size();
    if (std::from_chars(text.data(), end, value, 16).ptr != end) return std::nullopt;
    if (text.size() == 6) return Hex(value);
    // "FF000080" splits into FF0000 and an alpha of 128 / 255.
    if (text.size() == 8) return Hex(value >> 8U, static_cast<float>(value & 0xFFU) / 255.0f);
    return std::nullopt;
}
