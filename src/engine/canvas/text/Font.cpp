/*
 * Measures characters in ems and renders them as bitmaps through FreeType. Find is the cached way
 * in: Measure tries the supplied blanks and dot, then the letters, then the pictograms, and falls
 * back to a question mark. Both faces are opened together on first use and shared from then on.
 * RenderLetter makes a distance field and RenderPictogram a colour picture, both filled from the
 * bottom row up.
 */
#include "engine/canvas/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "engine/canvas/text/DistanceField.h"
#include "engine/device/Application.h"

namespace Engine::Font {
namespace {

constexpr float pictogramAdvance = 1.15f;

/// Characters that the typeface lacks and that texts use all the same.
constexpr std::array suppliedGlyphs{
    Glyph{GlyphKind::Blank, U'\n', 0.0f},      Glyph{GlyphKind::Blank, U'\r', 0.0f},
    Glyph{GlyphKind::Blank, U'\t', 1.0f},      Glyph{GlyphKind::Blank, U' ', 0.24f},
    Glyph{GlyphKind::Blank, U'\u00A0', 0.24f}, Glyph{GlyphKind::Blank, U'\u2009', 0.14f},
    Glyph{GlyphKind::Blank, U'\u200D', 0.0f},  Glyph{GlyphKind::Blank, U'\uFE0F', 0.0f},
    Glyph{GlyphKind::Dot, U'\u25CF', 0.7f},
};

std::string FontFile(const char* name) {
    return Application::ProgramFolder() + "/fonts/" + name;
}

class Faces {
public:
    Faces() {
        if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType failed to start");
        letters = Open(LettersFile());
        // A width of 0 means the same as the height, so an em is 72 pixels both ways and
        // RenderLetter's corner counts those pixels.
        FT_Set_Pixel_Sizes(letters, 0, fieldPixelsPerEm);
        pictograms = Open(FontFile("NotoColorEmoji.ttf"));
        // This face holds ready-made bitmaps, so one of its fixed sizes is selected instead of a
        // free pixel size.
        FT_Select_Size(pictograms, 0);
    }
    // Closing the library closes its faces too, so they aren't freed one by one.
    ~Faces() { FT_Done_FreeType(library); }
    Faces(const Faces&) = delete;
    Faces& operator=(const Faces&) = delete;

    FT_Face letters = nullptr;
    FT_Face pictograms = nullptr;

private:
    FT_Face Open(const std::string& file) const {
        FT_Face face = nullptr;
        if (FT_New_Face(library, file.c_str(), 0, &face) != 0) throw std::runtime_error(file + ": can't open the font");
        return face;
    }

    FT_Library library = nullptr;
};

Faces& OpenFaces() {
    static Faces faces;
    return faces;
}

Glyph Measure(char32_t character) {
    const auto* supplied = std::ranges::find(suppliedGlyphs, character, &Glyph::character);
    if (supplied != suppliedGlyphs.end()) return *supplied;

    FT_Face face = OpenFaces().letters;
    if (FT_Get_Char_Index(face, character) == 0) {
        // The fallback calls Measure again, so the typeface itself must have a question mark.
        return HasPictogram(character) ? Glyph{GlyphKind::Pictogram, character, pictogramAdvance} : Measure(U'?');
    }
    // Unscaled metrics are in font units, whatever the pixel size: an advance of 550 in an em of
    // 1000 gives 0.55.
    FT_Load_Char(face, character, FT_LOAD_NO_SCALE);
    return {GlyphKind::Letter, character,
            static_cast<float>(face->glyph->advance.x) / static_cast<float>(face->units_per_EM)};
}

/// Counted from the bottom.
const unsigned char* Row(const FT_Bitmap& bitmap, int y) {
    // With 3 rows and a pitch of 8, y = 0 starts at byte 16.
    return bitmap.buffer + (static_cast<std::ptrdiff_t>(bitmap.rows) - 1 - y) * bitmap.pitch;
}

/// FreeType's colour pixels have their alpha multiplied in.
Color32 Straightened(const unsigned char* bgra) {
    // The floor of 1 keeps clear pixels from dividing by zero. A channel of 100 under alpha 200
    // becomes 100 * 255 / 200 = 127.
    const auto channel = [alpha = std::max<int>(bgra[3], 1)](int value) {
        return static_cast<std::uint8_t>(std::min(value * 255 / alpha, 255));
    };
    return {channel(bgra[2]), channel(bgra[1]), channel(bgra[0]), bgra[3]};
}

}  // namespace

std::string LettersFile() {
    return FontFile("Dosis-ExtraBold.otf");
}

const Glyph& Find(char32_t character) {
    // References into an unordered_map survive later insertions, so a returned glyph stays valid
    // as the cache grows.
    static std::unordered_map<char32_t, Glyph> glyphs;
    const auto found = glyphs.find(character);
    return found != glyphs.end() ? found->second : glyphs.emplace(character, Measure(character)).first->second;
}

// Measuring from a coverage bitmap is many times faster than measuring to the curves, and minds overlaps.
DistanceField RenderLetter(char32_t character) {
    FT_Face face = OpenFaces().letters;
    if (FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0) return {};

    const FT_Bitmap& source = face->glyph->bitmap;
    Coverage coverage{static_cast<int>(source.width), static_cast<int>(source.rows), {}};
    coverage.values.reserve(static_cast<std::size_t>(coverage.width) * coverage.height);
    for (int y = 0; y < coverage.height; ++y)
        coverage.values.insert(coverage.values.end(), Row(source, y), Row(source, y) + coverage.width);
    // FreeType gives the top edge above the baseline, so the height is taken off to reach the
    // lower edge, then the field's margin. Left 3, top 50 and height 52 give (3 - 14, 50 - 52 -
    // 14) = (-11, -16).
    const Vector2Int corner(face->glyph->bitmap_left - fieldSpread,
                            face->glyph->bitmap_top - coverage.height - fieldSpread);
    return {DistanceFieldOf(coverage, fieldSpread), corner};
}

bool HasPictogram(char32_t character) {
    return FT_Get_Char_Index(OpenFaces().pictograms, character) != 0;
}

Bitmap RenderPictogram(char32_t character) {
    FT_Face face = OpenFaces().pictograms;
    // The loop below steps four bytes a pixel, which holds for BGRA bitmaps only.
    if (FT_Load_Char(face, character, FT_LOAD_COLOR) != 0 || face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA)
        return {1, 1};

    const FT_Bitmap& source = face->glyph->bitmap;
    const int width = static_cast<int>(source.width);
    const int height = static_cast<int>(source.rows);
    const int full = std::max(width, height);
    Bitmap bitmap(full, full);
    for (int y = 0; y < height; ++y) {
        const unsigned char* bgra = Row(source, y);
        for (int x = 0; x < width; ++x, bgra += 4) {
            // The shorter side is centred: a 136 by 128 picture moves up by 4 rows in its 136
            // square.
            bitmap.At(x + (full - width) / 2, y + (full - height) / 2) = Straightened(bgra);
        }
    }
    return bitmap;
}

}  // namespace Engine::Font
