#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"

namespace Engine {

class Sprite;
class Texture;

/// The points for which `dot(normal, point) >= offset`.
struct HalfPlane {
    Vector2 normal;
    float offset = 0.0f;

    static HalfPlane Through(Vector2 point, Vector2 normal) { return {normal, glm::dot(normal, point)}; }
    [[nodiscard]] float Depth(Vector2 point) const { return glm::dot(normal, point) - offset; }
};

/// What a graphic draws: convex polygons, in order. Rounded boxes and letters get their edges in the shader, so they
/// are sharp at any scale.
class CanvasMesh {
public:
    enum class Paint : std::uint8_t { Flat, Picture, Letter, Box };

    struct Vertex {
        Vector2 position;
        /// In the texture; for a box, from its centre.
        Vector2 uv;
        Color color;
    };

    struct Polygon {
        std::size_t first = 0;
        std::size_t count = 0;
        Paint paint = Paint::Flat;
        /// A box's half size, radius and stroke; in x, the level of a letter's distance field at its edge.
        Vector4 shape;
        /// Null for the atlas.
        std::shared_ptr<Texture> texture;
    };

    /// Flat colour over so many square units is worth a draw call of its own, where the processor does the drawing.
    static constexpr float largeArea = 300000.0f;

    void Reset(float newPixelsPerUnit);
    /// How fine the screen is, by which pictures choose their resolution.
    [[nodiscard]] float PixelsPerUnit() const { return pixelsPerUnit; }

    /// A rounded box, filled or, with a `stroke`, as a line that lies inside its edge.
    void AddBox(const Rect& rect, float radius, Color top, Color bottom, float stroke = 0.0f);
    void AddPicture(const Rect& rect, const Rect& uv, Color color, std::shared_ptr<Texture> texture = {});
    void AddLetter(const Rect& rect, const Rect& uv, Color color, float edgeLevel);
    /// Turned counter-clockwise about the middle of `rect`. Without a sprite it is a plain rectangle.
    void AddSprite(const std::shared_ptr<Sprite>& sprite, const Rect& rect, Color color, float degrees = 0.0f);
    void Append(const CanvasMesh& other);

    /// Cuts away what lies outside, from the polygons that begin with number `firstPolygon`.
    void Clip(const HalfPlane& plane, std::size_t firstPolygon = 0);
    /// Multiplies all colours by a blend from `tint` at the bottom of `rect` to white at its top.
    void TintBottom(const Rect& rect, Color tint);

    [[nodiscard]] const std::vector<Polygon>& Polygons() const { return polygons; }
    [[nodiscard]] std::span<const Vertex> VerticesOf(const Polygon& polygon) const {
        return std::span(vertices).subspan(polygon.first, polygon.count);
    }
    /// For mesh effects: the vertices of a polygon, to be moved and recoloured.
    [[nodiscard]] std::span<Vertex> VerticesOf(const Polygon& polygon) {
        return std::span(vertices).subspan(polygon.first, polygon.count);
    }
    [[nodiscard]] float AreaOf(const Polygon& polygon) const;

private:
    void SplitOffMiddle(const Rect& middle);
    void AddQuad(const Rect& rect, const Rect& uv, Color top, Color bottom, Polygon polygon);
    void Clip(const HalfPlane& plane, Polygon& polygon);

    std::vector<Vertex> vertices;
    std::vector<Polygon> polygons;
    float pixelsPerUnit = 1.0f;
};

}  // namespace Engine
