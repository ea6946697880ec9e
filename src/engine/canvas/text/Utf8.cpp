/*
 * Decodes UTF-8 one character at a time; Length and Prefix count by calling Take, so all three
 * agree on broken text.
 */
#include "engine/canvas/text/Utf8.h"

#include <bit>

namespace Engine::Utf8 {

char32_t Take(std::string_view& text) {
    constexpr char32_t replacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return replacement;

    // Keeps the lead byte's own bits: a length of 3 leaves the mask 0x0F.
    char32_t character = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The unfitting byte stays in the text, as it may start the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return replacement;
        character = (character << 6U) | (text.front() & 0x3FU);
        text.remove_prefix(1);
    }
    return character;
}

int Length(std::string_view text) {
    int length = 0;
    for (; !text.empty(); ++length) Take(text);
    return length;
}

std::string_view Prefix(std::string_view text, int characters) {
    std::string_view rest = text;
    for (int i = 0; i < characters && !rest.empty(); ++i) Take(rest);
    return text.substr(0, text.size() - rest.size());
}

}  // namespace Engine::Utf8
