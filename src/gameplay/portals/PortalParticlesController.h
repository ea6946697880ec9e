#pragma once

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

namespace Engine {
class Material;
class ParticleSystem;
}  // namespace Engine

/// The glowing planes of a portal's ring of tokens: a ring and the pool inside it, each drawn from an inner radius out,
/// fading over a width. They open wide, fill in as tokens arrive, and close round the portal's opening.
class PortalParticlesController final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Activate(bool active);
    void StartAddTokensAnimation();
    void StartCloseAnimation();
    void StartRingParticles();

    [[nodiscard]] bool IsActive() const { return isActive; }
    [[nodiscard]] float RingInnerRadius() const { return currenRingInnerRadius; }
    [[nodiscard]] float RingAlphaRadius() const { return currenRingAlphaRadius; }
    [[nodiscard]] float PoolInnerRadius() const { return currenPoolInnerRadius; }
    [[nodiscard]] float PoolAlphaRadius() const { return currenPoolAlphaRadius; }

    Engine::Ref<Engine::ParticleSystem> ringParticles;
    Engine::Ref<Engine::SceneObject> SwirlPlane;
    Engine::Ref<Engine::SceneObject> PoolPlane;
    Engine::Ref<Engine::Transform> CenterTransform;

    float ringClosedF = 1.4f, ringOpenF = 2.0f, ringAlphaOpenF = 2.0f, ringAlphaClosedF = 0.5f;
    float poolClosedF = 1.4f, poolOpenF = 2.0f, poolAlphaClosedF = 0.5f, poolAlphaOpenF = 0.0f;
    float fillAnimationDuration = 1.0f;  // s
    bool updateValues = true;
    float ringClosedC = 1.4f, ringOpenC = 2.0f, poolClosedC = 1.4f, poolOpenC = 2.0f;
    float poolAlphaClosedC = 0.5f, poolAlphaOpenC = 0.0f;
    float closeCircleAnimationDuration = 1.0f;  // s
    float closePoolAnimationDuration = 1.0f;    // s

private:
    void Awake() override;
    void Update() override;
    void ShowPlanes();

    float currenRingInnerRadius = 0.0f;
    float currenRingAlphaRadius = 0.0f;
    float currenPoolInnerRadius = 0.0f;
    float currenPoolAlphaRadius = 0.0f;
    Engine::Asset<Engine::Material> RingMat;
    Engine::Asset<Engine::Material> PoolMat;
    Engine::Tween ringRadius, poolRadius, poolAlpha, ringAlpha, scale;
    bool ringParticlesOn = false;
    bool isActive = false;
};
