#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/canvas/text/Font.h"
#include "engine/core/Color.h"

namespace Engine {

/// One character of a text, with the style that the tags around it give it.
struct StyledGlyph {
    /// Its bytes in the text.
    std::string_view source;
    Font::Glyph glyph;
    float size = 0.0f;
    bool bold = false;
    std::optional<Color> color;
};

/// Splits a text into characters. With `readTags` it obeys `<b>`, `<size=26>`, `<size=60%>`, `<color=red>` and
/// `<color=#RRGGBB>`; anything else in angle brackets stays text.
std::vector<StyledGlyph> ParseRichText(std::string_view text, float fontSize, bool readTags);

}  // namespace Engine
