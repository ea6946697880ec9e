#pragma once

#include "engine/animation/Tween.h"
#include "gameplay/level/LevelPart.h"

namespace Engine {
class Camera;
class Collider;
}  // namespace Engine

namespace Vessa {

class ButtonWorldsCollection;
class GameObjectRotator;

/// A pack of world cards that spins over the road of a bonus level. Once taken it flies, in the game camera's space,
/// into the run's worlds button, which counts it, and goes back to its place hidden.
class WorldsCardsPack final : public LevelPart {
public:
    static constexpr float toCentreSeconds = 0.36f;
    static constexpr float pauseSeconds = 0.24f;
    static constexpr float toButtonSeconds = 0.6f;
    static constexpr float buttonShownSeconds = 1.0f;  // after the pack arrives
    /// Where the button stands, in shares of the screen from its lower left.
    static constexpr Vector2 buttonScreenPoint{0.173f, 0.242f};
    static constexpr float buttonDepth = 1.5f;  // m before the camera

    void Describe(Engine::Fields& fields) override;

    void Collect(Engine::Ref<Engine::Camera> camera, Engine::Ref<ButtonWorldsCollection> button);
    /// Its trigger is on only while it waits.
    void EnablePhysics(bool state);
    void StopCollectAni() { collectAni.Kill(); }

    Engine::Ref<Engine::Collider> triggerCollider;
    Engine::Ref<Engine::Transform> packContainer;
    Engine::Ref<GameObjectRotator> packRotator;
    bool isCollected = false;
    Vector3 packContainerInitPos;
    Vector3 startPos;
    Vector3 abovePos{0.0f, 2.0f, 0.0f};
    float collectRotateSpeed = 720.0f;

private:
    void Awake() override;
    void OnLevelInit() override;
    void OnLevelEnablePhysics(bool state) override { EnablePhysics(state); }
    void OnDestroy() override;
    void PutPackBack();
    [[nodiscard]] Vector3 ButtonPoint() const;

    Engine::Tween collectAni;
    Vector3 packStartPos;
    Quaternion packStartRot;
    Vector3 packStartScale{1.0f};
    Vector3 packCenterPos{0.0f, 1.0f, 3.0f};
    Quaternion packCenterRot = Math::Euler(66.0f, 0.0f, 0.0f);
    Vector3 packCenterScale{0.666f};
    Vector3 packTargetPos;
    Vector3 packTargetRot{66.0f, 0.0f, 0.0f};
    Vector3 packTargetScale{0.02f};
    Engine::Ref<Engine::Camera> targetCamera;
    Engine::Ref<ButtonWorldsCollection> targetButtonWorlds;
};

}  // namespace Vessa

namespace ResourceHandler {
Engine::Ref<Vessa::WorldsCardsPack> LoadWorldsCardsPack();
}
