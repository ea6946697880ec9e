#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Sprite.h"

namespace Engine {

/// The edge from which a partly filled image grows, or the way it sweeps round.
enum class Fill { Left, Right, Bottom, Top, Clockwise, CounterClockwise };

/// The fields of an `Image`. Set them freely: the canvas notices.
struct ImageLook {
    /// Without one the image is a box in its colour.
    Asset<Sprite> sprite;
    /// A plain picture keeps its shape, as large as fits.
    bool keepAspect = true;
    /// Rounds a box, or replaces a plate's own radius.
    std::optional<float> radius;
    /// Makes a box a line of this width.
    float stroke = 0.0f;
    /// The colour is multiplied by this at the bottom, and less and less towards the top.
    Color bottomTint = Color::white;
    /// Slices a picture: these edges, in its own units, keep their size and the middle stretches.
    Insets border;
    /// Repeats a picture in tiles of this size, moved by so many tiles.
    Vector2 tileSize;
    Vector2 tileOffset;

    float fillAmount = 1.0f;
    Fill fill = Fill::Left;
    /// Where a sweep begins, in degrees clockwise from the top.
    float fillStart = 0.0f;

    bool operator==(const ImageLook&) const = default;
};

/// A sprite or a box of colour on a canvas: plain, sliced or tiled, and whole or partly filled.
class Image : public Graphic, public ImageLook {
public:
    void Describe(Fields& fields) override;

    /// By any of the names that `Sprite` lists.
    void SetSprite(std::string_view path) { sprite = Assets::Load<Sprite>(path); }
    void SetTexture(Asset<Texture> texture) { sprite = Sprite::FromTexture(std::move(texture)); }

protected:
    void BuildMesh(CanvasMesh& mesh) override;
    [[nodiscard]] bool HasLookChanged() const override { return builtLook != *this; }

private:
    [[nodiscard]] Rect DrawnRect() const;
    void AddSlices(CanvasMesh& mesh, const Rect& rect) const;
    void AddTiles(CanvasMesh& mesh, const Rect& rect) const;
    void ClipToFill(CanvasMesh& mesh, const Rect& rect) const;
    void ClipToSweep(CanvasMesh& mesh, Vector2 center) const;

    ImageLook builtLook;
};

}  // namespace Engine
