/*
 * Collects quads as convex polygons that each name a run, by `first` and `count`, in one shared
 * vertex list. Boxes, pictures and letters all go through AddQuad, which lists corners around the
 * outline; clipping and the area sum depend on that order. Clipping writes a polygon's new outline
 * to the end of the vertex list and points the polygon there, so indices stay valid while the list
 * grows.
 */
#include "engine/canvas/paint/CanvasMesh.h"

#include "engine/canvas/Sprite.h"

namespace Engine {

void CanvasMesh::Reset(float newPixelsPerUnit) {
    vertices.clear();
    polygons.clear();
    pixelsPerUnit = newPixelsPerUnit;
}

void CanvasMesh::AddBox(const Rect& rect, float radius, Color top, Color bottom, float stroke) {
    // AddQuad makes the same test, but too late for a box: the rectangle is widened first, and
    // SplitOffMiddle counts on the last polygon being this box.
    if (rect.width <= 0.0f || rect.height <= 0.0f || (top.a <= 0.0f && bottom.a <= 0.0f)) return;
    if (radius <= 0.0f && stroke <= 0.0f) return AddQuad(rect, {}, top, bottom, {});

    const Vector2 half = rect.Size() / 2.0f;
    const Vector2 reach = half + 1.0f / pixelsPerUnit;  // Room for the soft edge.
    // The uv runs from -reach to reach, so the shader reads its place from the box's centre in
    // canvas units. At 2 pixels per unit a 100 by 40 box has half (50, 20) and reach (50.5, 20.5);
    // a radius of 30 is cut to 20.
    AddQuad(Rect::Between(rect.Center() - reach, rect.Center() + reach), Rect::Between(-reach, reach), top, bottom,
            {0, 0, Paint::Box, {half, std::min({radius, half.x, half.y}), stroke}, {}});

    // The rounded corners lie within `radius` of the top and bottom, so the sides need just a
    // pixel's inset. With radius 20 at 1 pixel per unit, a 1000 by 600 box leaves 998 by 560,
    // which is 558880 and enough to split.
    const Vector2 flatHalf = half - Vector2(1.0f / pixelsPerUnit, std::max(radius, 1.0f / pixelsPerUnit));
    const Rect middle = Rect::Between(rect.Center() - flatHalf, rect.Center() + flatHalf);
    const bool isFilled = stroke <= 0.0f && flatHalf.y > 0.0f;
    if (isFilled && middle.width * middle.height >= largeArea) SplitOffMiddle(middle);
}

void CanvasMesh::AddPicture(const Rect& rect, const Rect& uv, Color color, std::shared_ptr<Texture> texture) {
    AddQuad(rect, uv, color, color, {0, 0, Paint::Picture, {}, std::move(texture)});
}

void CanvasMesh::AddLetter(const Rect& rect, const Rect& uv, Color color, float edgeLevel) {
    AddQuad(rect, uv, color, color, {0, 0, Paint::Letter, Vector4(edgeLevel), {}});
}

void CanvasMesh::AddSprite(const std::shared_ptr<Sprite>& sprite, const Rect& rect, Color color, float degrees) {
    const std::size_t first = vertices.size();
    sprite ? sprite->Draw(*this, rect, color) : AddBox(rect, 0.0f, color, color);
    if (degrees == 0.0f) return;

    const Vector2 xAxis(std::cos(degrees * Math::degToRad), std::sin(degrees * Math::degToRad));
    // The columns are the turned axes: at 90 degrees a point at (1, 0) from the centre goes to (0,
    // 1). The uv is left alone, so the shader still sees an unturned box.
    const glm::mat2 turn(xAxis, Vector2(-xAxis.y, xAxis.x));
    for (Vertex& vertex : std::span(vertices).subspan(first)) {
        vertex.position = rect.Center() + turn * (vertex.position - rect.Center());
    }
}

void CanvasMesh::Append(const CanvasMesh& other) {
    // The shift has to be taken before the other vertices are added, while the size is still where
    // they will start.
    for (const Polygon& polygon : other.polygons) polygons.emplace_back(polygon).first += vertices.size();
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
}

void CanvasMesh::Clip(const HalfPlane& plane, std::size_t firstPolygon) {
    for (Polygon& polygon : std::span(polygons).subspan(firstPolygon)) Clip(plane, polygon);
    // This looks through the whole list, so later polygons may change their number.
    std::erase_if(polygons, [](const Polygon& polygon) { return polygon.count < 3; });
}

void CanvasMesh::TintBottom(const Rect& rect, Color tint) {
    for (Vertex& vertex : vertices) {
        vertex.color = vertex.color * Math::Lerp(tint, Color::white, (vertex.position.y - rect.y) / rect.height);
    }
}

float CanvasMesh::AreaOf(const Polygon& polygon) const {
    const auto corners = VerticesOf(polygon);
    float twice = 0.0f;
    // Starting from the last corner closes the outline. A 2 by 3 rectangle sums to -12, as its
    // corners run clockwise, and gives 6.
    Vector2 from = corners.back().position;
    for (const Vertex& to : corners) {
        twice += from.x * to.position.y - from.y * to.position.x;
        from = to.position;
    }
    return std::abs(twice) / 2.0f;
}

/// Cuts the last polygon into a flat middle and the four strips around it.
void CanvasMesh::SplitOffMiddle(const Rect& middle) {
    const std::size_t whole = polygons.size() - 1;
    const std::array sides{
        HalfPlane::Through(middle.Min(), {0.0f, 1.0f}), HalfPlane::Through(middle.Max(), {0.0f, -1.0f}),
        HalfPlane::Through(middle.Min(), {1.0f, 0.0f}), HalfPlane::Through(middle.Max(), {-1.0f, 0.0f})};
    // The bottom and top strips take the full width, the left and right ones what remains between
    // them. `polygons[whole]` is looked up anew each time, since push_back may move the list.
    for (const HalfPlane& side : sides) {
        Polygon strip = polygons[whole];
        strip.first = vertices.size();
        for (std::size_t i = 0; i < strip.count; ++i) vertices.push_back(vertices[polygons[whole].first + i]);
        Clip({-side.normal, -side.offset}, strip);
        Clip(side, polygons[whole]);
        polygons.push_back(std::move(strip));
    }
    // The middle lies at least a pixel inside the edge, where the box's coverage is 1 anyway, so
    // flat paint looks the same.
    polygons[whole].paint = Paint::Flat;
}

void CanvasMesh::AddQuad(const Rect& rect, const Rect& uv, Color top, Color bottom, Polygon polygon) {
    if (rect.width <= 0.0f || rect.height <= 0.0f || (top.a <= 0.0f && bottom.a <= 0.0f)) return;
    polygon.first = vertices.size();
    polygon.count = 4;
    polygons.push_back(std::move(polygon));
    for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        vertices.push_back(
            {rect.Min() + rect.Size() * corner, uv.Min() + uv.Size() * corner, corner.y > 0 ? top : bottom});
    }
}

void CanvasMesh::Clip(const HalfPlane& plane, Polygon& polygon) {
    const auto isInside = [&](const Vertex& vertex) { return plane.Depth(vertex.position) >= 0.0f; };
    if (std::ranges::all_of(VerticesOf(polygon), isInside)) return;

    // What is left goes to the end of the list; the old vertices stay behind, unused.
    const std::size_t first = vertices.size();
    for (std::size_t i = 0; i < polygon.count; ++i) {
        // Copies, not references: the push_back below may move the vertices.
        const Vertex from = vertices[polygon.first + i];
        const Vertex to = vertices[polygon.first + (i + 1) % polygon.count];
        if (isInside(from)) vertices.push_back(from);
        if (isInside(from) == isInside(to)) continue;
        // The share of the way at which the depth reaches zero: from 3 to -1 it is 0.75.
        const float t = Math::InverseLerp(plane.Depth(from.position), plane.Depth(to.position), 0.0f);
        vertices.push_back({Math::Lerp(from.position, to.position, t), Math::Lerp(from.uv, to.uv, t),
                            Math::Lerp(from.color, to.color, t)});
    }
    polygon.first = first;
    polygon.count = vertices.size() - first;
}

}  // namespace Engine
