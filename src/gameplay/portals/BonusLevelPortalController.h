#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

namespace Engine {
class Material;
class ParticleSystem;
class Texture;
}  // namespace Engine

/// A portal whose picture shows only through its window's shape: the window writes its own stencil value and the
/// picture plane behind it is drawn only where that value was written. The picture slides with the camera.
class BonusLevelPortalController final : public Engine::Component {
public:
    static constexpr int lastStencilId = 1000;

    void Describe(Engine::Fields& fields) override;

    void SetActive(bool active, Engine::Asset<Engine::Texture> portalTexture);
    /// Puts the marker at the picture plane and keeps the side the camera is on, for whoever tunes a portal.
    void DebugPortal();

    [[nodiscard]] int StencilId() const { return stencilId; }
    [[nodiscard]] bool IsActive() const { return isActive; }

    Engine::Ref<Engine::Transform> WriteStencilTransform;
    Engine::Ref<Engine::Transform> ReadStencilTransform;
    Engine::Ref<Engine::Transform> DebugCube;
    Engine::Ref<Engine::ParticleSystem> portalParticles;
    float offset = 3.0f;
    float dotProduct = 0.0f;

private:
    void Awake() override;
    void Update() override;
    [[nodiscard]] float SideOf(const Engine::Transform& camera) const;

    Engine::Asset<Engine::Material> ReadStencilMat;
    Vector3 initialLocalPos{0.0f};
    Vector3 initialLocalScale{1.0f};
    int stencilId = 0;
    bool isActive = false;
};
