/*
 * Builds the wedge from three rectangles (bottom, back and slope) and two triangles for its sides,
 * all in submesh 0. The drawn mesh and the collider go through the same code and differ in their
 * texture coordinates alone. No two faces share points, so each keeps its own flat normal and the
 * edges stay sharp.
 */
#include "gameplay/geometry/generators/GeneratorProtoRamp.h"

#include "gameplay/geometry/EditableMesh.h"
#include "gameplay/geometry/RingStrips.h"

namespace Vessa::BBCurve {
namespace {

constexpr float smallestNormal = 1e-5f;

}  // namespace

MeshStats GeneratorProtoRamp::GenerateInto(Engine::Mesh& mesh, bool isCollider) const {
    EditableMesh editMesh(1);
    Generate(editMesh, isCollider);
    editMesh.ExportTo(mesh);
    return editMesh.Stats();
}

void GeneratorProtoRamp::Generate(EditableMesh& mesh, bool isCollider) const {
    const Vector3 h = size * 0.5f;
    const float x = size.x, y = size.y, z = size.z;
    const auto at = [&](Vector3 position, Vector3 normal, Vector2 uv) {
        return RingStrips::Point{position, normal, isCollider ? Vector2(0.0f) : uv};
    };
    const Vector3 down = -Math::up, back = -Math::forward, left = -Math::right;

    // Here and in the faces below, the edge from the first point to the second, crossed with the
    // edge from the first to the third, gives the normal. Points that are moved must keep that
    // order.
    RingStrips::Rectangle(mesh, 0, at({-h.x, -h.y, -h.z}, down, {0, 0}), at({h.x, -h.y, -h.z}, down, {x, 0}),
                          at({-h.x, -h.y, h.z}, down, {0, z}), at({h.x, -h.y, h.z}, down, {x, z}));
    RingStrips::Rectangle(mesh, 0, at({-h.x, h.y, -h.z}, back, {0, y}), at({h.x, h.y, -h.z}, back, {x, y}),
                          at({-h.x, -h.y, -h.z}, back, {0, 0}), at({h.x, -h.y, -h.z}, back, {x, 0}));

    // The slope's texture runs as long as the whole box's diagonal.
    const Vector3 rise{0.0f, z, y};
    // The slope runs along (0, -y, z), so (0, z, y) is at right angles to it: a height of 3 and a
    // depth of 4 give (0, 0.8, 0.6). With neither height nor depth there is nothing to normalise.
    const Vector3 slope = glm::length(rise) > smallestNormal ? Math::Normalized(rise) : Math::zero;
    const float s = glm::length(size);
    RingStrips::Rectangle(mesh, 0, at({h.x, h.y, -h.z}, slope, {0, s}), at({-h.x, h.y, -h.z}, slope, {x, s}),
                          at({h.x, -h.y, h.z}, slope, {0, 0}), at({-h.x, -h.y, h.z}, slope, {x, 0}));

    RingStrips::Triangle(mesh, 0, at({-h.x, h.y, -h.z}, left, {0, y}), at({-h.x, -h.y, -h.z}, left, {0, 0}),
                         at({-h.x, -h.y, h.z}, left, {z, 0}));
    RingStrips::Triangle(mesh, 0, at({h.x, h.y, -h.z}, Math::right, {0, y}), at({h.x, -h.y, h.z}, Math::right, {z, 0}),
                         at({h.x, -h.y, -h.z}, Math::right, {0, 0}));
}

}  // namespace Vessa::BBCurve
