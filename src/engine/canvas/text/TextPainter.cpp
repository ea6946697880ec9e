/*
 * Turns a finished layout into shapes in a canvas mesh. The constructor gives each glyph a pen
 * position on its baseline and a final size, and the drawing methods only read these, so one
 * painter can draw several layers. Letters and dots go through DrawShape, while pictograms are
 * drawn by DrawFaces alone. Heights grow upwards here, whereas the layout's baselines count down
 * from the top.
 */
#include "engine/canvas/text/TextPainter.h"

#include "engine/canvas/paint/Atlas.h"

namespace Engine {
namespace {

// In ems.
constexpr float boldFattening = 0.015f;
constexpr float dotRadius = 0.26f;
// Slightly less than the pictogram's advance of 1.15, which leaves 0.05 em between neighbours.
constexpr float pictogramSide = 1.1f;
constexpr float caretWidth = 0.07f;
// 14 / 72, about 0.194 em.
constexpr float fieldReach = static_cast<float>(Font::fieldSpread) / Font::fieldPixelsPerEm;
/// Leaves the soft edge of the widest outline some field to fade in.
constexpr float widestFattening = fieldReach * 0.8f;

Rect Around(Vector2 center, Vector2 half) {
    return Rect::Between(center - half, center + half);
}

Vector2 MiddleOf(const Font::Glyph& glyph, Vector2 pen, float size) {
    return pen + Vector2(glyph.advance, Font::capHeight) * size / 2.0f;
}

}  // namespace

TextPainter::TextPainter(std::span<const StyledGlyph> glyphs, const TextLayout& layout, const Rect& rect,
                         Vector2 alignment)
    : emptyPlace(rect.Min() + rect.Size() * alignment) {
    // An alignment of 0 puts the text at the bottom and 1 at the top. A text 40 high in a
    // rectangle from 0 to 100, aligned at 0.5, has its top at 30 + 40 = 70.
    const float top = rect.y + (rect.height - layout.size.y) * alignment.y + layout.size.y;
    for (const TextLayout::Line& line : layout.lines) {
        Vector2 pen(rect.x + (rect.width - line.width) * alignment.x, top - line.baseline);
        for (const StyledGlyph& styled : glyphs.subspan(line.begin, line.end - line.begin)) {
            const float size = styled.size * layout.scale;
            // The glyph is kept by pointer, so the caller's glyphs must outlive the painter.
            placedGlyphs.push_back({&styled, pen, size});
            pen.x += styled.glyph.advance * size;
        }
    }
}

void TextPainter::DrawSilhouette(CanvasMesh& mesh, Color color, float fatten, Vector2 offset) const {
    // DrawShape has no branch for pictograms, so they add nothing to an outline or shadow.
    for (const Placed& placed : placedGlyphs) DrawShape(mesh, placed, color, fatten, offset);
}

void TextPainter::DrawFaces(CanvasMesh& mesh, Color color) const {
    for (const Placed& placed : placedGlyphs) {
        const Font::Glyph& glyph = placed.styled->glyph;
        if (glyph.kind == Font::GlyphKind::Pictogram) {
            const float side = pictogramSide * placed.size;
            mesh.AddPicture(Around(MiddleOf(glyph, placed.pen, placed.size), Vector2(side / 2.0f)),
                            Atlas::Pictogram(glyph.character, side * mesh.PixelsPerUnit()),
                            Color::white.WithAlpha(color.a));
        } else {
            const auto& tagged = placed.styled->color;
            // A tag's colour replaces the text's, but still fades with it: alpha 0.5 in a text at
            // 0.5 gives 0.25.
            DrawShape(mesh, placed, tagged ? tagged->WithAlpha(tagged->a * color.a) : color, 0.0f, {});
        }
    }
}

void TextPainter::DrawCaret(CanvasMesh& mesh, int index, float size, Color color) const {
    Vector2 middle = emptyPlace;
    if (!placedGlyphs.empty()) {
        // The index counts placed glyphs, without the spaces and newlines dropped at line ends,
        // and must not be negative. Past the last glyph the caret stands after its advance,
        // otherwise at the glyph's pen.
        const bool isAtEnd = index >= std::ssize(placedGlyphs);
        const Placed& near = isAtEnd ? placedGlyphs.back() : placedGlyphs[static_cast<std::size_t>(index)];
        middle = near.pen + Vector2(isAtEnd ? near.styled->glyph.advance : 0.0f, Font::capHeight / 2.0f) * near.size;
    }
    mesh.AddBox(Around(middle, Vector2(caretWidth, 1.0f) * size / 2.0f), size, color, color);
}

void TextPainter::DrawShape(CanvasMesh& mesh, const Placed& placed, Color color, float fatten, Vector2 offset) {
    const Font::Glyph& glyph = placed.styled->glyph;
    const Vector2 pen = placed.pen + offset * placed.size;
    // Bold adds to an outline's width, so the cap comes after the sum. Beyond it the field would
    // run out before the edge has faded.
    fatten = std::min(fatten + (placed.styled->bold ? boldFattening : 0.0f), widestFattening);

    if (glyph.kind == Font::GlyphKind::Dot) {
        const float radius = (dotRadius + fatten) * placed.size;
        mesh.AddBox(Around(MiddleOf(glyph, pen, placed.size), Vector2(radius)), radius, color, color);
    } else if (glyph.kind == Font::GlyphKind::Letter) {
        const Atlas::LetterPlace& letter = Atlas::Letter(glyph.character);
        // The last argument is the field value taken as the edge. With no fattening it is 0.5, the
        // contour itself; at the cap of 0.8 of the reach it drops to 0.1, farther outside.
        mesh.AddLetter(Rect::Between(pen + letter.box.Min() * placed.size, pen + letter.box.Max() * placed.size),
                       letter.uv, color, (1.0f - fatten / fieldReach) / 2.0f);
    }
}

}  // namespace Engine
