#pragma once

#include "engine/canvas/paint/CanvasMesh.h"
#include "engine/canvas/text/TextLayout.h"

namespace Engine {

/// Places the lines of a text in a rectangle and draws them, one layer at a time.
class TextPainter {
public:
    /// `alignment` is in fractions of the rectangle.
    TextPainter(std::span<const StyledGlyph> glyphs, const TextLayout& layout, const Rect& rect, Vector2 alignment);

    /// The letters in one colour, fattened and moved by fractions of their size: an outline or a shadow.
    void DrawSilhouette(CanvasMesh& mesh, Color color, float fatten, Vector2 offset) const;
    void DrawFaces(CanvasMesh& mesh, Color color) const;
    void DrawCaret(CanvasMesh& mesh, int index, float size, Color color) const;

private:
    struct Placed {
        const StyledGlyph* styled;
        Vector2 pen;
        float size;
    };

    static void DrawShape(CanvasMesh& mesh, const Placed& placed, Color color, float fatten, Vector2 offset);

    std::vector<Placed> placedGlyphs;
    Vector2 emptyPlace;
};

}  // namespace Engine
