#pragma once

#include <span>
#include <vector>

#include "engine/canvas/text/RichText.h"
#include "engine/core/Math.h"

namespace Engine {

/// A text broken into lines. Lengths are canvas units, with the scale already applied.
struct TextLayout {
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0.0f;
        /// How far the baseline lies below the top of the text.
        float baseline = 0.0f;
    };

    struct Rules {
        /// The room for the text; infinite where there is no limit.
        Vector2 room{0.0f};
        bool wrap = true;
        /// How small the text may become to fit the room; 1 keeps its size.
        float minScale = 1.0f;
        float lineSpacing = 1.0f;
    };

    static TextLayout Fit(std::span<const StyledGlyph> glyphs, const Rules& rules);

    std::vector<Line> lines;
    Vector2 size{0.0f};
    float scale = 1.0f;
};

}  // namespace Engine
