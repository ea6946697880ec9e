/*
 * Works out a ring's vertices and triangles from two radii and a segment count. MakeMesh uses only
 * its arguments; Rebuild passes it the fields at the start and after UpdateInnerRadius, so a field
 * set directly shows only at the next rebuild.
 */
#include "gameplay/portals/HollowCircle.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/SceneObject.h"

REGISTER_COMPONENT(HollowCircle);

namespace {
constexpr float halfThickness = 0.01f;
}  // namespace

void HollowCircle::Describe(Engine::Fields& fields) {
    fields("outerRadius", outerRadius)("innerRadius", innerRadius)("radialSegments", radialSegments);
    fields("meshFilter", meshFilter);
}

void HollowCircle::UpdateInnerRadius(float value) {
    innerRadius = value;
    Rebuild();
}

std::shared_ptr<Engine::Mesh> HollowCircle::MakeMesh(float outerRadius, float innerRadius, int radialSegments) {
    auto mesh = std::make_shared<Engine::Mesh>();
    // A negative count becomes zero, which skips the loop and gives an empty mesh.
    const auto segments = static_cast<uint32_t>(std::max(radialSegments, 0));
    const uint32_t count = 4 * segments;
    std::vector<uint32_t> triangles;
    triangles.reserve(12 * segments);
    for (uint32_t i = 0; i < segments; ++i) {
        const float angle = glm::radians(static_cast<float>(i) * 360.0f / static_cast<float>(segments));
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        // Each segment adds top outer, top inner, bottom outer, bottom inner, and the indices
        // below rely on that order.
        for (const float height : {halfThickness, -halfThickness}) {
            mesh->Edit().positions.push_back({c * outerRadius, height, s * outerRadius});
            mesh->Edit().positions.push_back({c * innerRadius, height, s * innerRadius});
        }
        const uint32_t k = 4 * i;
        // Closes the ring: with 36 segments the last k is 140, and k + 4 = 144 wraps to 0.
        const auto at = [count](uint32_t index) { return index % count; };
        triangles.insert(triangles.end(), {k, k + 1, at(k + 4), at(k + 4), k + 1, at(k + 5)});
        // Wound the opposite way to the top, so this face looks down.
        triangles.insert(triangles.end(), {k + 2, at(k + 6), k + 3, at(k + 7), k + 3, at(k + 6)});
    }
    mesh->Edit().submeshes = {std::move(triangles)};
    mesh->RecalculateNormals();
    return mesh;
}

void HollowCircle::Rebuild() {
    if (!meshFilter) meshFilter = GetComponent<Engine::MeshFilter>();
    if (!meshFilter) return;
    meshFilter->mesh = MakeMesh(outerRadius, innerRadius, radialSegments);
}
