#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

class ParticleSystem;

/// Draws the particle system of its object in the scene, as one mesh of quads. The system adds it by itself;
/// a template names it only to set its `sortingOrder` or a material of its own.
class ParticleRenderer final : public Renderer {
public:
    ParticleRenderer();

    [[nodiscard]] Bounds WorldBounds() const override;
    void Collect(DrawList& list) override;

private:
    void Awake() override;
    [[nodiscard]] Matrix4 ParticlesToWorld() const;
    void MakeMaterial();
    void BuildMesh(const Vector3& right, const Vector3& up);

    Ref<ParticleSystem> system;
    Mesh mesh;
};

}  // namespace Engine
