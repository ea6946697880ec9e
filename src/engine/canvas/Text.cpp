/*
 * Measures styled text and builds its mesh. `PreferredSize` and `BuildMesh` both parse the text
 * and fit it with `TextLayout`, but the first limits only the width and keeps the full size, while
 * the second fits the rectangle and may shrink. `BuildMesh` also keeps a copy of the look, with
 * which `HasLookChanged` compares the present one.
 */
#include "engine/canvas/Text.h"

#include <limits>

#include "engine/canvas/text/TextPainter.h"

namespace Engine {
namespace {

constexpr float unlimited = std::numeric_limits<float>::infinity();
constexpr float smallestScale = 1.0f / 3.0f;

}  // namespace

REGISTER_COMPONENT(Text);

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", text)("fontSize", fontSize)("align", align)("wrap", wrap)("shrink", shrink)("richText", richText);
    fields("lineSpacing", lineSpacing)("outline", outline)("outlineColor", outlineColor);
    fields("shadow", shadow)("shadowColor", shadowColor);
}

std::string Text::PlainText() const {
    std::string plain;
    for (const StyledGlyph& styled : ParseRichText(text, fontSize, richText)) plain += styled.source;
    return plain;
}

Vector2 Text::PreferredSize(std::optional<float> maxWidth) const {
    // Only the last measurement is kept. A change to any field of the look, even the caret,
    // measures again.
    if (!measured || measured->look != *this || measured->maxWidth != maxWidth) {
        const TextLayout::Rules rules{{maxWidth.value_or(unlimited), unlimited}, wrap, 1.0f, lineSpacing};
        measured = {*this, maxWidth, TextLayout::Fit(ParseRichText(text, fontSize, richText), rules).size};
    }
    return measured->size;
}

void Text::BuildMesh(CanvasMesh& mesh) {
    builtLook = *this;
    const Rect rect = LocalRect();
    // A side of zero or less counts as unlimited, so it neither wraps nor shrinks the text.
    const Vector2 room(rect.width > 0.0f ? rect.width : unlimited, rect.height > 0.0f ? rect.height : unlimited);
    const std::vector<StyledGlyph> glyphs = ParseRichText(text, fontSize, richText);
    const TextLayout layout = TextLayout::Fit(glyphs, {room, wrap, shrink ? smallestScale : 1.0f, lineSpacing});

    const TextPainter painter(glyphs, layout, rect, Fractions(align));
    const auto faded = [this](Color effect) { return effect.WithAlpha(effect.a * color.a); };
    // Drawn from back to front: shadow, outline, letters, caret.
    if (shadow != Vector2()) painter.DrawSilhouette(mesh, faded(shadowColor.value_or(outlineColor)), outline, shadow);
    if (outline > 0.0f) painter.DrawSilhouette(mesh, faded(outlineColor), outline, {});
    painter.DrawFaces(mesh, color);
    // The caret's size follows the scale that the layout settled on, to match shrunken letters.
    if (caret) painter.DrawCaret(mesh, *caret, fontSize * layout.scale, color);
}

}  // namespace Engine
