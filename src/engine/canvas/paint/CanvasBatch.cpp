/*
 * Turns a tree of scene objects into triangles grouped by draw call. `Update` gathers the visible
 * meshes with their inherited state and masks, and compares them with what was last built; only a
 * difference leads to `Build`, which cuts each mesh to its masks and appends vertices, indices and
 * runs. Gathering follows the order of the tree, and that order is kept to the end, so later
 * objects are drawn over earlier ones.
 */
#include "engine/canvas/paint/CanvasBatch.h"

#include <limits>
#include <optional>
#include <span>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/paint/Atlas.h"

namespace Engine {
namespace {

// Times 255 this is 0.51, about half the smallest step of an 8-bit alpha.
constexpr float invisibleAlpha = 0.002f;

/// What a matrix does within the canvas's plane.
glm::mat3 Flat(const Matrix4& matrix) {
    // The third column and the z parts are dropped; the fourth column becomes the shift.
    return {Vector3(Vector2(matrix[0]), 0.0f), Vector3(Vector2(matrix[1]), 0.0f), Vector3(Vector2(matrix[3]), 1.0f)};
}

void ClipToRect(CanvasMesh& mesh, const glm::mat3& toRect, const Rect& rect) {
    for (int axis = 0; axis < 2; ++axis) {
        // One row of the matrix gives a point's coordinate in the rectangle along this axis, less
        // the shift. The shift is therefore moved to the limit's side, and the upper limit is
        // written as a lower one by turning the signs.
        const Vector2 direction(toRect[0][axis], toRect[1][axis]);
        mesh.Clip({direction, rect.Min()[axis] - toRect[2][axis]});
        mesh.Clip({-direction, toRect[2][axis] - rect.Max()[axis]});
    }
}

/// The rectangle that the vertices make, if they are its four corners and all opaque.
std::optional<Rect> OpaqueRect(std::span<const CanvasBatch::Vertex> corners) {
    if (corners.size() != 4) return {};
    Vector2 min(corners[0].position), max(min);
    for (const CanvasBatch::Vertex& corner : corners) {
        if (corner.color.a != std::numeric_limits<std::uint8_t>::max()) return {};
        min = glm::min(min, Vector2(corner.position));
        max = glm::max(max, Vector2(corner.position));
    }
    const auto isCorner = [&](const CanvasBatch::Vertex& corner) {
        // The exact comparison is meant: a turned rectangle has corners away from its bounds and
        // must not count as covering them.
        return (corner.position.x == min.x || corner.position.x == max.x) &&
               (corner.position.y == min.y || corner.position.y == max.y);
    };
    if (!std::ranges::all_of(corners, isCorner)) return {};
    return Rect::Between(min, max);
}

}  // namespace

bool CanvasBatch::Covers(const Rect& area) const {
    return std::ranges::any_of(opaqueRects, [&](const Rect& rect) {
        return rect.x <= area.x && rect.y <= area.y && rect.x + rect.width >= area.x + area.width &&
               rect.y + rect.height >= area.y + area.height;
    });
}

void CanvasBatch::Update(const SceneObject& root, float pixelsPerUnit) {
    // When the atlas starts afresh midway, the meshes gathered before that point into nothing.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Read before gathering, because fetching meshes may put new pictures in the atlas and so
        // restart it.
        const int generation = Atlas::Generation();
        gathered.items.clear();
        gathered.masks.clear();
        Gather(root, {}, pixelsPerUnit);
        if (generation == Atlas::Generation()) break;
    }
    if (gathered == built) return;
    // Swapping hands the old lists back to `gathered`, which reuses their memory at the next
    // update.
    std::swap(gathered, built);
    Build();
}

// The state is a copy, so what one child changes does not reach its siblings.
void CanvasBatch::Gather(const SceneObject& object, Inherited state, float pixelsPerUnit) {
    if (const CanvasGroup* const group = FindEnabled<CanvasGroup>(object)) state.alpha *= Math::Clamp01(group->alpha);
    // Group alphas are at most 1 and can only lower the product, so the whole branch can be left
    // out.
    if (state.alpha < invisibleAlpha) return;

    for (const auto& component : object.Components()) {
        auto* const graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic || !graphic->IsEnabled()) continue;
        // Brightness and grey stay in the state and so pass on to the children, unlike the
        // graphic's own colour.
        state.brightness *= graphic->brightness;
        state.isGrey = state.isGrey || graphic->greyed;
        const CanvasMesh& mesh = graphic->CurrentMesh(pixelsPerUnit);
        if (!mesh.Polygons().empty()) gathered.items.push_back({graphic->MeshStamp(), &mesh, state});
    }
    if (const Mask* const mask = FindEnabled<Mask>(object)) {
        // Added after the object's own graphics, so the mask cuts only its children. It remembers
        // the mask around it, which forms a chain outwards.
        gathered.masks.push_back({state.toCanvas, mask->LocalRect(), mask->radius, state.mask});
        state.mask = static_cast<int>(gathered.masks.size()) - 1;
    }

    const Matrix4 toCanvas = state.toCanvas;
    for (const Transform* child : object.GetTransform().Children()) {
        // A nested canvas is left out with its whole branch; the root is not tested, so it may
        // hold a canvas itself.
        if (!child->Object().IsActiveSelf() || child->Object().GetComponent<Canvas>()) continue;
        state.toCanvas = toCanvas * Math::Compose(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
        Gather(child->Object(), state, pixelsPerUnit);
    }
}

void CanvasBatch::Build() {
    ++revision;
    vertices.clear();
    indices.clear();
    runs.clear();
    opaqueRects.clear();
    for (const Item& item : built.items) AddItem(item);
}

void CanvasBatch::AddItem(const Item& item) {
    const Inherited& state = item.state;
    glm::mat3 toRoundMask(0.0f);
    Vector3 maskShape;

    // Straight edges are cut here, so that masks cost no draw call; the shader rounds the corners.
    if (state.mask != noMask) clipped = *item.mesh;
    for (int index = state.mask; index != noMask;) {
        const MaskShape& mask = built.masks[static_cast<std::size_t>(index)];
        // Leads from the mesh's space through the canvas to the mask's, so the cutting happens in
        // the mesh's own coordinates.
        const glm::mat3 toMask = glm::inverse(Flat(mask.toCanvas)) * Flat(state.toCanvas);
        ClipToRect(clipped, toMask, mask.rect);
        // The walk goes from the innermost mask outwards, and a radius still at 0 means no rounded
        // one was met. Further rounded masks cut with straight edges only.
        if (mask.radius > 0.0f && maskShape.z == 0.0f) {
            const Vector2 half = mask.rect.Size() / 2.0f;
            // The radius is held to half the shorter side: a mask of 100 by 40 with radius 30 gets
            // 20.
            maskShape = {half, std::min({mask.radius, half.x, half.y})};
            toRoundMask = toMask;
            toRoundMask[2] -= Vector3(mask.rect.Center(), 0.0f);
        }
        index = mask.outer;
    }

    const CanvasMesh& mesh = state.mask != noMask ? clipped : *item.mesh;
    const Color tint{state.brightness, state.brightness, state.brightness, state.alpha};
    for (const CanvasMesh::Polygon& polygon : mesh.Polygons()) {
        const bool isPlain = polygon.paint == CanvasMesh::Paint::Flat && maskShape.z == 0.0f && !state.isGrey;
        // Must come before the vertices are added, as it takes their present count as the
        // polygon's first index.
        AddTriangles(polygon, isPlain, isPlain && mesh.AreaOf(polygon) >= CanvasMesh::largeArea);
        const std::size_t first = vertices.size();
        for (const CanvasMesh::Vertex& vertex : mesh.VerticesOf(polygon)) {
            vertices.push_back({Math::MultiplyPoint(state.toCanvas, {vertex.position, 0.0f}), vertex.uv, polygon.shape,
                                Vector2(toRoundMask * Vector3(vertex.position, 1.0f)), maskShape,
                                Color32::From(vertex.color * tint), polygon.paint, state.isGrey,
                                polygon.texture != nullptr});
        }
        const auto opaque = isPlain ? OpaqueRect(std::span(vertices).subspan(first)) : std::nullopt;
        if (opaque) opaqueRects.push_back(*opaque);
    }
}

void CanvasBatch::AddTriangles(const CanvasMesh::Polygon& polygon, bool isPlain, bool isLarge) {
    // A plain run takes only plain polygons. Any other run also takes small plain ones, which
    // saves a draw call, and polygons without a texture, but a textured one only if the texture is
    // its own.
    const auto suits = [&](const Run& run) {
        return run.isPlain ? isPlain : !isLarge && (!polygon.texture || run.texture == polygon.texture);
    };
    // Only the last run is tried, since joining an earlier one would change what lies on top.
    if (runs.empty() || !suits(runs.back()))
        runs.push_back({polygon.texture, static_cast<int>(indices.size()), 0, isPlain});

    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (std::uint32_t corner = 2; corner < polygon.count; ++corner) {
        // A fan around the first corner: four corners give the triangles 0 1 2 and 0 2 3. This
        // holds for convex polygons.
        indices.insert(indices.end(), {first, first + corner - 1, first + corner});
        runs.back().indexCount += 3;
    }
}

}  // namespace Engine
