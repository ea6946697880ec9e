#pragma once

#include "gameplay/level/LevelPart.h"

namespace Engine {
class Material;
class Renderer;
class Rigidbody;
}  // namespace Engine

namespace Vessa {

/// A belt that carries what rests on it along the conveyor's forward axis. Its body never leaves its place: each step
/// it is put back by the step's travel and moved forward again, so the physics sees it run at `speed`.
class Conveyor final : public LevelPart {
public:
    void Describe(Engine::Fields& fields) override;
    void OnLevelThemeChanged(const LevelTheme& theme) override;

    float speed = 10.0f;  // m/s
    Engine::Ref<Engine::Rigidbody> rigidBody;
    Engine::Ref<Engine::Transform> mainBody, frontStep, backStep;
    Engine::Ref<Engine::Transform> visualBelt, visualStepFront, visualStepBack;
    Engine::Ref<Engine::Transform> visualLidFrontLeft, visualLidFrontRight, visualLidBackLeft, visualLidBackRight;
    Engine::Ref<Engine::Renderer> rendererBelt, rendererStepFront, rendererStepBack;
    Engine::Ref<Engine::Renderer> rendererLidFrontLeft, rendererLidFrontRight, rendererLidBackLeft,
        rendererLidBackRight;
    std::vector<Engine::Ref<Engine::Collider>> colliders;

private:
    void OnLevelInit() override { Init(); }
    void OnLevelEnablePhysics(bool state) override;
    void OnLevelReset() override;
    void OnLevelStart() override;
    void FixedUpdate() override;
    /// Gives the belt a material of its own, whose texture scrolls with it.
    void Init();
    void TakeBeltMaterial();

    bool isActive = false;
    bool initialized = false;
    Vector3 initialPosition;
    Engine::Asset<Engine::Material> beltMaterial;
    Vector2 beltMaterialOffset;
};

}  // namespace Vessa
