#pragma once

#include <string>

#include "engine/render/Bitmap.h"

/// The interface's typeface and its colour pictograms. Lengths are in ems.
namespace Engine::Font {

constexpr int fieldPixelsPerEm = 72;
/// How far a distance field reaches to either side of the contour, in its own pixels. It bounds the width of outlines.
constexpr int fieldSpread = 14;
constexpr float capHeight = 0.73f;
constexpr float lineHeight = 1.16f;

enum class GlyphKind { Blank, Letter, Pictogram, Dot };

struct Glyph {
    GlyphKind kind = GlyphKind::Blank;
    /// The character to draw, which is a stand-in when the fonts lack the one that was asked for.
    char32_t character = 0;
    float advance = 0.0f;
};

/// A letter's signed distance field, held in alpha, and where its lower left corner lies from the pen, in its pixels.
struct DistanceField {
    Bitmap bitmap;
    Vector2Int corner;
};

/// Where the typeface lies on disk.
std::string LettersFile();

const Glyph& Find(char32_t character);
DistanceField RenderLetter(char32_t character);

bool HasPictogram(char32_t character);
/// A square picture, as large as the font has it.
Bitmap RenderPictogram(char32_t character);

}  // namespace Engine::Font
