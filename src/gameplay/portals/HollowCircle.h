#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Mesh;
class MeshFilter;
}  // namespace Engine

/// Builds a flat ring, a hair thick, into the mesh filter on its object: the plane that a portal's swirl is drawn on.
class HollowCircle final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Builds the mesh again.
    void UpdateInnerRadius(float value);
    /// The ring's two faces, top at y = 0.01 and bottom at y = -0.01, with the last segment closing onto the first.
    static std::shared_ptr<Engine::Mesh> MakeMesh(float outerRadius, float innerRadius, int radialSegments);

    float outerRadius = 1.0f;
    float innerRadius = 0.5f;
    int radialSegments = 36;
    Engine::Ref<Engine::MeshFilter> meshFilter;

private:
    void Start() override { Rebuild(); }
    void Rebuild();
};
