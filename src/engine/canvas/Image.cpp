/*
 * Builds an image's mesh as a plain box, a sprite, nine slices or a grid of tiles, then tints it
 * and cuts it down to the filled part. BuildMesh picks one of these ways and passes the mesh and
 * the rectangle on to the helpers. They work in the object's own units with y upwards, and slices
 * and tiles ask the sprite for a picture by its size in pixels.
 */
#include "engine/canvas/Image.h"

namespace Engine {
namespace {

float LongerSide(Vector2 size) {
    return std::max(size.x, size.y);
}

/// Part of a picture, given in fractions of it.
Rect PartOf(const Rect& uv, Vector2 min, Vector2 max) {
    // With `uv` running from 0.5 to 1, the part from 0 to 0.5 comes out as 0.5 to 0.75.
    return Rect::Between(uv.Min() + uv.Size() * min, uv.Min() + uv.Size() * max);
}

/// Keeps the wedge between two angles, clockwise from the top and at most half a turn apart.
void ClipToWedge(CanvasMesh& mesh, Vector2 center, float fromDegrees, float toDegrees) {
    // The direction at right angles to the ray at this angle, on its clockwise side: (1, 0) for 0
    // degrees, (0, -1) for 90. Two half planes meet in a convex shape, hence the limit of half a
    // turn.
    const auto clockwiseOf = [](float degrees) {
        return Vector2(std::cos(degrees * Math::degToRad), -std::sin(degrees * Math::degToRad));
    };
    mesh.Clip(HalfPlane::Through(center, clockwiseOf(fromDegrees)));
    mesh.Clip(HalfPlane::Through(center, -clockwiseOf(toDegrees)));
}

}  // namespace

REGISTER_COMPONENT(Image);

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite)("keepAspect", keepAspect)("radius", radius)("stroke", stroke)("bottomTint", bottomTint);
    fields("border", border)("tileSize", tileSize)("tileOffset", tileOffset);
    fields("fillAmount", fillAmount)("fill", fill)("fillStart", fillStart);
}

void Image::BuildMesh(CanvasMesh& mesh) {
    // Copied before the early return, so that an empty image also counts as built and is not
    // rebuilt at each drawing.
    builtLook = *this;
    if (fillAmount <= 0.0f) return;

    Rect rect = LocalRect();
    // A sprite that reports no size draws itself to fit, and ignores the border, the tiles and
    // `keepAspect`.
    const bool isPicture = sprite && sprite->Size() != Vector2();
    if (!sprite) {
        mesh.AddBox(rect, radius.value_or(0.0f), color, color, stroke);
    } else if (isPicture && border != Insets{}) {
        AddSlices(mesh, rect);
    } else if (isPicture && tileSize.x > 0.0f && tileSize.y > 0.0f) {
        AddTiles(mesh, rect);
    } else {
        // The tint and the fill below use the narrowed rectangle too, so they follow the visible
        // picture.
        if (isPicture && keepAspect) rect = DrawnRect();
        sprite->Draw(mesh, rect, color, radius);
    }
    if (bottomTint != Color::white) mesh.TintBottom(rect, bottomTint);
    if (fillAmount < 1.0f) ClipToFill(mesh, rect);
}

// The smaller ratio decides: a 200 by 100 picture in a 100 by 100 rectangle is drawn 100 by 50,
// centred. The sprite must have a size, which BuildMesh checks.
Rect Image::DrawnRect() const {
    const Rect rect = LocalRect();
    const Vector2 ratios = rect.Size() / sprite->Size();
    const Vector2 half = sprite->Size() * std::min(ratios.x, ratios.y) / 2.0f;
    return Rect::Between(rect.Center() - half, rect.Center() + half);
}

void Image::AddSlices(CanvasMesh& mesh, const Rect& rect) const {
    const Vector2 size = sprite->Size();
    const Sprite::Picture picture = sprite->PictureFor(LongerSide(size) * mesh.PixelsPerUnit());
    const Vector2 lower(border.left, border.bottom);
    const Vector2 upper(border.right, border.top);
    // In a rectangle too small for them the edges shrink alike.
    const float scale = 1.0f / std::max(1.0f, LongerSide(border.Sum() / rect.Size()));

    // Borders of 30 and 30 in a width of 40 give a scale of 2/3, so each edge takes 20 and the
    // middle nothing. The shares stay unscaled, so a shrunken edge still shows its whole strip of
    // the picture.
    const std::array cuts{rect.Min(), rect.Min() + lower * scale, rect.Max() - upper * scale, rect.Max()};
    const std::array shares{Vector2(0.0f), lower / size, 1.0f - upper / size, Vector2(1.0f)};
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            mesh.AddPicture(Rect::Between({cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}),
                            PartOf(picture.uv, {shares[x].x, shares[y].y}, {shares[x + 1].x, shares[y + 1].y}), color,
                            picture.texture);
        }
    }
}

void Image::AddTiles(CanvasMesh& mesh, const Rect& rect) const {
    const Sprite::Picture picture = sprite->PictureFor(LongerSide(tileSize) * mesh.PixelsPerUnit());
    // `fract` keeps the first tile's corner at or before the rectangle's, even for negative
    // offsets. With width 100, tiles of 40 and an offset of 0.25 the grid starts at -10 and needs
    // 3 tiles; the first and last are cut, along with their share of the picture.
    const Vector2 origin = rect.Min() - glm::fract(tileOffset) * tileSize;
    const Vector2Int count(glm::ceil((rect.Max() - origin) / tileSize));
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            const Vector2 corner = origin + Vector2(x, y) * tileSize;
            const Vector2 min = glm::max(corner, rect.Min());
            const Vector2 max = glm::min(origin + Vector2(x + 1, y + 1) * tileSize, rect.Max());
            mesh.AddPicture(Rect::Between(min, max),
                            PartOf(picture.uv, (min - corner) / tileSize, (max - corner) / tileSize), color,
                            picture.texture);
        }
    }
}

void Image::ClipToFill(CanvasMesh& mesh, const Rect& rect) const {
    // Only the part along each edge's normal counts: a quarter of a width of 200 puts the cut 50
    // from the chosen side.
    const Vector2 filled = rect.Size() * fillAmount;
    switch (fill) {
        case Fill::Left: return mesh.Clip(HalfPlane::Through(rect.Min() + filled, {-1.0f, 0.0f}));
        case Fill::Right: return mesh.Clip(HalfPlane::Through(rect.Max() - filled, {1.0f, 0.0f}));
        case Fill::Bottom: return mesh.Clip(HalfPlane::Through(rect.Min() + filled, {0.0f, -1.0f}));
        case Fill::Top: return mesh.Clip(HalfPlane::Through(rect.Max() - filled, {0.0f, 1.0f}));
        case Fill::Clockwise:
        case Fill::CounterClockwise: return ClipToSweep(mesh, rect.Center());
    }
}

void Image::ClipToSweep(CanvasMesh& mesh, Vector2 center) const {
    const float sweep = fillAmount * 360.0f;
    const float from = fill == Fill::Clockwise ? fillStart : fillStart - sweep;
    // Copied before the first cut, since each half needs the whole mesh. Three quarters clockwise
    // from 0 become the wedges 0 to 135 and 135 to 270; counterclockwise they span -270 to 0.
    CanvasMesh secondHalf = mesh;
    ClipToWedge(mesh, center, from, from + sweep / 2.0f);
    ClipToWedge(secondHalf, center, from + sweep / 2.0f, from + sweep);
    mesh.Append(secondHalf);
}

}  // namespace Engine
