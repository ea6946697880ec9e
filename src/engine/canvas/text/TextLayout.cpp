/*
 * Breaks styled glyphs into lines and shrinks them until they fit the room. Fit tries scales,
 * Arrange lays out the whole text at one scale, and FindBreak finds each line's end for it. Words
 * are cut only when the smallest scale doesn't fit otherwise.
 */
#include "engine/canvas/text/TextLayout.h"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

using Glyphs = std::span<const StyledGlyph>;

/// Keeps a text that was measured to fit exactly from being wrapped by rounding.
constexpr float tolerance = 0.01f;
constexpr int shrinkSteps = 7;

// A line holds the glyphs before `end`, and the next one starts at `next`. The two differ by the
// space or newline that is dropped between them, and are equal where a word is cut.
struct Break {
    std::size_t end;
    std::size_t next;
};

/// Where the line that starts at `begin` ends. A word wider than the line is cut only with `cutWords`.
Break FindBreak(Glyphs glyphs, std::size_t begin, float maxWidth, bool cutWords) {
    std::optional<Break> lastSpace;
    float width = 0.0f;
    for (std::size_t i = begin; i < glyphs.size(); ++i) {
        const Font::Glyph& glyph = glyphs[i].glyph;
        if (glyph.character == U'\n') return {i, i + 1};
        width += glyph.advance * glyphs[i].size;
        // A space never overflows a line by itself; the next visible glyph does, and the line then
        // ends at the latest space.
        if (glyph.character == U' ') {
            lastSpace = Break{i, i + 1};
        } else if (width > maxWidth) {
            if (lastSpace) return *lastSpace;
            // At least one glyph stays on the line, or Arrange would never move on.
            if (cutWords && i > begin) return {i, i};
        }
    }
    // One past the size ends Arrange's loop. A final newline gives exactly the size instead, so
    // "a\n" gets a second, empty line.
    return {glyphs.size(), glyphs.size() + 1};
}

TextLayout Arrange(Glyphs glyphs, const TextLayout::Rules& rules, float scale, bool cutWords) {
    TextLayout layout;
    layout.scale = scale;
    if (glyphs.empty()) return layout;

    // FindBreak adds up unscaled widths, so the room is enlarged instead: 100 units at scale 0.5
    // hold 200.
    const float maxWidth = rules.wrap ? (rules.room.x + tolerance) / scale : std::numeric_limits<float>::infinity();
    for (std::size_t begin = 0; begin <= glyphs.size();) {
        const Break lineBreak = FindBreak(glyphs, begin, maxWidth, cutWords);
        float width = 0.0f;
        // An empty line has no glyphs to give it a height, so it borrows the size of its newline,
        // or of the last glyph at the text's end.
        float size = begin == lineBreak.end ? glyphs[std::min(begin, glyphs.size() - 1)].size * scale : 0.0f;
        for (const StyledGlyph& styled : glyphs.subspan(begin, lineBreak.end - begin)) {
            width += styled.glyph.advance * styled.size * scale;
            size = std::max(size, styled.size * scale);
        }
        // Capitals stand in the middle of their line, as most labels are nothing else.
        const float height = size * Font::lineHeight * rules.lineSpacing;
        // At size 100 and spacing 1 the height is 116 and the baseline lies at (116 + 73) / 2 =
        // 94.5, which leaves 21.5 above and below the capitals.
        layout.lines.push_back({begin, lineBreak.end, width, layout.size.y + (height + size * Font::capHeight) / 2.0f});
        layout.size = {std::max(layout.size.x, width), layout.size.y + height};
        begin = lineBreak.next;
    }
    return layout;
}

bool Fits(const TextLayout& layout, Vector2 room) {
    return layout.size.x <= room.x + tolerance && layout.size.y <= room.y + tolerance;
}

}  // namespace

TextLayout TextLayout::Fit(Glyphs glyphs, const Rules& rules) {
    if (TextLayout full = Arrange(glyphs, rules, 1.0f, false); Fits(full, rules.room)) return full;

    TextLayout best = Arrange(glyphs, rules, rules.minScale, false);
    // This last resort is returned even if it still overflows the room.
    if (!Fits(best, rules.room)) return Arrange(glyphs, rules, rules.minScale, true);

    // From here on `best` fits and `tooLarge` is a scale that didn't, so whatever the loop ends
    // with fits.
    float tooLarge = 1.0f;
    for (int step = 0; step < shrinkSteps; ++step) {
        TextLayout trial = Arrange(glyphs, rules, (best.scale + tooLarge) / 2.0f, false);
        if (Fits(trial, rules.room)) {
            best = std::move(trial);
        } else {
            tooLarge = trial.scale;
        }
    }
    return best;
}

}  // namespace Engine
