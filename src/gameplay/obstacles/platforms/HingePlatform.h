#pragma once

#include "gameplay/level/LevelPart.h"

namespace Engine {
class Collider;
class HingeJoint;
class Renderer;
class Rigidbody;
}  // namespace Engine

namespace Vessa {

/// A plank that hangs on a free hinge at one end and has no schedule: the ball and its own weight swing it. Each reset
/// puts it back where it was laid and hangs it on a new body and hinge.
class HingePlatform final : public LevelPart {
public:
    /// Just above 30: the most that it turns a second, in radians, for each metre of its length.
    static constexpr float turnRateForLength = 30.000002f;

    void Describe(Engine::Fields& fields) override;
    void OnLevelThemeChanged(const LevelTheme& theme) override;

    Engine::Ref<Engine::SceneObject> platformParent;
    Engine::Ref<Engine::SceneObject> mount;
    Engine::Ref<Engine::SceneObject> mountCollider;
    Engine::Ref<Engine::SceneObject> nut1;
    Engine::Ref<Engine::SceneObject> nut2;
    Engine::Ref<Engine::SceneObject> platform;
    float platformLenght = 4.0f;  // m
    float platformWidth = 1.0f;   // m
    Vector3 initialPosition;
    Quaternion initialRotation = Math::identity;
    Engine::Ref<Engine::Rigidbody> rigidbody_;
    Engine::Ref<Engine::HingeJoint> joint_;
    std::vector<Engine::Ref<Engine::Collider>> colliders;
    Engine::Ref<Engine::Renderer> rendererPlatform;
    Engine::Ref<Engine::Renderer> rendererMount;
    Engine::Ref<Engine::Renderer> rendererNut1;
    Engine::Ref<Engine::Renderer> rendererNut2;

protected:
    void OnLevelInit() override;
    void OnLevelEnablePhysics(bool state) override;
    void OnLevelReset() override;

private:
    /// Takes the plank out of its laying frame, once.
    void Init();

    bool initialized = false;
};

}  // namespace Vessa
