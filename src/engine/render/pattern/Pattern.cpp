/*
 * Turns a JSON recipe into a texture that paints itself from a function. PatternTexture picks the
 * path by name: "sky" and "lookup" have recipe types of their own, and other names are looked up
 * in a table of colour functions. Such a function maps a texture coordinate to a colour through
 * the palette of a TilePattern, and Paint averages four samples of it for each texel before adding
 * grain. The limits on size, count and palette are checked before the texture is made, because the
 * colour functions rely on them.
 */
#include "engine/render/pattern/Pattern.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/render/Noise.h"
#include "engine/render/pattern/LookupPattern.h"
#include "engine/render/pattern/SkyPattern.h"

namespace Engine {
namespace {

/// The patterns that tile a surface or fill a sprite.
struct TilePattern {
    void Describe(Fields& fields) {
        fields("pattern", name)("size", size)("colors", colors)("count", count)("width", width)("slant", slant);
        fields("line", line)("lineWidth", lineWidth)("vary", vary)("grain", grain)("seed", seed);
    }

    /// The palette's colours in turn.
    [[nodiscard]] Color Pick(float index) const {
        // Wraps both ways: with three colours, 4.7 gives the second and -1 the last. An empty
        // palette has nothing to pick, which PatternTexture rules out.
        return colors[static_cast<size_t>(Math::Repeat(std::floor(index), static_cast<float>(colors.size())))];
    }
    /// The palette as a gradient over 0..1.
    [[nodiscard]] Color Blend(float t) const {
        // With three colours, 0.75 becomes 1.5, halfway between the second and the third. At 1 the
        // next pick wraps to the first colour, but with a weight of 0.
        const float at = Math::Clamp01(t) * static_cast<float>(colors.size() - 1);
        return Math::Lerp(Pick(at), Pick(at + 1.0f), glm::fract(at));
    }
    /// One cell of a grid, with its own shade and its joints. `at` counts cells.
    [[nodiscard]] Color Cell(Color color, Vector2 at) const {
        // Wrapped by the count, so a cell cut by the texture's edge has the same shade on both
        // sides.
        const Vector2Int cell(glm::mod(glm::floor(at), count));
        // Measured in widths of the narrowest cell, so joints are equally thick both ways on a
        // square texture. With a count of (4, 8), 0.1 of a cell is 0.2 across but 0.1 upwards.
        const Vector2 fromEdge = (0.5f - glm::abs(glm::fract(at) - 0.5f)) / count * std::max(count.x, count.y);
        color = Shaded(color, vary * (Noise::Hash(cell.x, cell.y, seed) - 0.5f));
        // Half the width, because the neighbouring cell draws the other half.
        if (std::min(fromEdge.x, fromEdge.y) >= lineWidth * 0.5f) return color;
        return Math::Lerp(color, line.WithAlpha(1.0f), line.a);
    }
    static Color Shaded(Color color, float lighter) { return (color * (1.0f + lighter)).WithAlpha(color.a); }

    std::string name;
    Vector2Int size{256};
    std::vector<Color> colors{Color::white, Color::white.WithAlpha(0.0f)};
    Vector2 count{2.0f};
    float width = 0.5f;
    float slant = 0.0f;
    Color line = Color::clear;
    float lineWidth = 0.04f;
    float vary = 0.0f;
    float grain = 0.0f;
    int seed = 0;
};

using P = const TilePattern&;

/// Every other row is shifted by half a cell.
Vector2 Staggered(Vector2 at) {
    // Row 2 is shifted by a whole cell, which looks like no shift. The top row therefore meets the
    // bottom one only with an even number of rows.
    return {at.x + 0.5f * std::floor(at.y), at.y};
}

float FromMiddle(Vector2 uv) {
    // 0 in the centre, 1 at the middle of an edge and about 1.41 in a corner.
    return 2.0f * Math::length(uv - 0.5f);
}

Color Checks(P p, Vector2 at) {
    return p.Cell(p.Pick(std::floor(at.x) + std::floor(at.y)), at);
}

Color Stripes(P p, float along) {
    // Only two colours use the width, as the first one's share of a period. Three or more get
    // equal shares.
    return p.colors.size() == 2 ? p.Pick(glm::fract(along) < p.width ? 0.0f : 1.0f)
                                : p.Pick(along * static_cast<float>(p.colors.size()));
}

float Zigzag(float x) {
    // Falls from 1 at whole numbers to 0 halfway between them, without a jump where the texture
    // repeats.
    return std::abs(glm::fract(x) - 0.5f) * 2.0f;
}

struct Kind {
    std::string_view name;
    Color (*colorAt)(P pattern, Vector2 uv);
    bool tiles = true;
};

constexpr Kind kinds[]{
    {"checks", [](P p, Vector2 uv) { return Checks(p, uv * p.count); }},
    {"diamonds", [](P p, Vector2 uv) { return Checks(p, Vector2(uv.x + uv.y, uv.x - uv.y) * p.count); }},
    {"bricks",
     [](P p, Vector2 uv) {
         const Vector2 at = Staggered(uv * p.count);
         // Wrapped before it is cut to whole numbers, so it is never negative and cutting equals
         // rounding down.
         const Vector2Int cell(glm::mod(at, p.count));
         // The seed is moved by one so that a brick's colour doesn't follow the shade that Cell
         // draws from the same cell.
         return p.Cell(p.Blend(Noise::Hash(cell.x, cell.y, p.seed + 1)), at);
     }},
    {"stripes", [](P p, Vector2 uv) { return Stripes(p, uv.y * p.count.y + uv.x * p.slant); }},
    {"columns", [](P p, Vector2 uv) { return Stripes(p, uv.x * p.count.x + uv.y * p.slant); }},
    {"chevrons",
     [](P p, Vector2 uv) { return Stripes(p, uv.y * p.count.y + Zigzag(uv.x * p.count.x) * (0.5f + p.slant)); }},
    {"waves",
     [](P p, Vector2 uv) {
         // A whole count gives whole waves, so the left and right edges meet.
         return Stripes(p, uv.y * p.count.y + std::sin(uv.x * p.count.x * 2.0f * Math::pi) * (0.15f + p.slant));
     }},
    {"dots",
     [](P p, Vector2 uv) { return p.Pick(FromMiddle(glm::fract(Staggered(uv * p.count))) < p.width ? 1.0f : 0.0f); }},
    {"noise",
     [](P p, Vector2 uv) { return p.Blend(Noise::Tiling(uv, static_cast<int>(p.count.x), 4, p.seed) * 2.0f - 0.5f); }},
    {"gradient", [](P p, Vector2 uv) { return p.Blend(uv.y); }, false},
    {"glow", [](P p, Vector2 uv) { return p.Blend(Math::SmoothStep(0.0f, 1.0f, FromMiddle(uv))); }, false},
    {"beam", [](P p, Vector2 uv) { return p.Blend(Zigzag(uv.y)); }, false},
};

Bitmap Paint(const TilePattern& pattern, const Kind& kind) {
    constexpr int grainBumps = 32;
    // No two samples share a row or a column, so an upright or level edge crossing a texel blends
    // in four steps.
    constexpr Vector2 samples[]{{0.375f, 0.125f}, {0.875f, 0.375f}, {0.625f, 0.875f}, {0.125f, 0.625f}};
    const Vector2 size = pattern.size;
    return Bitmap::Painted(pattern.size, [&](Vector2 uv) {
        Color mean = Color::clear;
        for (const Vector2& sample : samples) mean = mean + kind.colorAt(pattern, uv + (sample - 0.5f) / size) * 0.25f;
        if (pattern.grain == 0.0f) return mean;
        return TilePattern::Shaded(mean, pattern.grain * (Noise::Tiling(uv, grainBumps, 3, pattern.seed) - 0.5f));
    });
}

/// A pattern of its own type, whose texture is read exactly where it is asked for.
template <class Recipe>
std::shared_ptr<Texture> Unmipped(const Json& json) {
    // The function holds its own copy of the recipe, so it doesn't depend on the JSON later.
    auto texture = std::make_shared<Texture>([recipe = ValueOf<Recipe>(json)] { return recipe.Paint(); });
    texture->filter = Texture::Filter::Bilinear;
    texture->wrap = Texture::Wrap::Clamp;
    return texture;
}

}  // namespace

std::shared_ptr<Texture> PatternTexture(const Json& recipe) {
    const std::string name = recipe["pattern"].AsString();
    if (name == "sky") {
        auto texture = Unmipped<SkyPattern>(recipe);
        // A sky covers much of the screen, and its gradients are read between texels, so half the bits do.
        texture->cardFormat = Texture::CardFormat::RGB565;
        // A sky is the same at any size, only finer or coarser.
        const auto sky = ValueOf<SkyPattern>(recipe);
        // Only the size is replaced; the rest of the recipe stays as it was read.
        texture->makeBitmapAt = [sky](Vector2Int size) {
            SkyPattern sized = sky;
            sized.size = size;
            return sized.Paint();
        };
        texture->sizeOfBitmap = [size = glm::max(sky.size, 1)] { return size; };
        return texture;
    }
    if (name == "lookup") return Unmipped<LookupPattern>(recipe);

    const Kind* kind = std::ranges::find(kinds, name, &Kind::name);
    if (kind == std::end(kinds)) recipe["pattern"].Fail("there is no such pattern");
    const auto pattern = ValueOf<TilePattern>(recipe);
    if (pattern.colors.empty()) recipe["colors"].Fail("expected at least one colour");
    // Cell divides by the count and Paint by the size, so neither may be 0.
    if (std::min(pattern.size.x, pattern.size.y) < 1 || std::min(pattern.count.x, pattern.count.y) < 1.0f) {
        recipe.Fail("size and count must be at least 1");
    }
    // The pattern is copied, while the kind may stay a pointer because its table lives as long as
    // the program.
    auto texture = std::make_shared<Texture>([pattern, kind] { return Paint(pattern, *kind); });
    // Repeating these would let filtering mix the last colour into the first at the edges.
    if (!kind->tiles) texture->wrap = Texture::Wrap::Clamp;
    return texture;
}

}  // namespace Engine
