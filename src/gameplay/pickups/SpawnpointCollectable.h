#pragma once

#include "engine/animation/Tween.h"
#include "gameplay/level/LevelPart.h"
#include "progress/economy/LivesRewardType.h"

namespace Engine {
class Camera;
class Collider;
}  // namespace Engine

namespace Vessa {

class Spawnpoint;
class VisualSphereView;

/// A reward of lives that waits, turning, on a spawnpoint. Once taken it flies on the transition camera towards a
/// point of the screen, and comes back to its place hidden.
class SpawnpointCollectable final : public LevelPart {
public:
    static constexpr float flightSeconds = 0.666f;
    static constexpr float flightDistance = 10.0f;  // m before the camera, where the flight ends
    static constexpr float flightScale = 0.4f;

    void Describe(Engine::Fields& fields) override;

    /// Sits on the spawnpoint, named after it and linked to its level.
    void InitForSpawnpoint(Spawnpoint& spawnpoint);
    /// Shown, turning, with its trigger on, or hidden.
    void SetCollected(bool state);
    /// Flies the item to `screenPos` on `camTransition`; `onFinished` is called once it is back in place.
    void StartCollectAnimation(std::function<void()> onFinished);

    LivesRewardType collectableType = LivesRewardType::none;
    Engine::Ref<Engine::Collider> triggerCollider;
    Engine::Ref<Engine::SceneObject> item;
    Engine::Ref<VisualSphereView> sphereView;
    float rotateSpeed = 90.0f;  // degrees a second
    bool isRotating = true;
    bool isCollected = false;
    Engine::Ref<Engine::Camera> camTransition;
    /// In pixels.
    Vector3 screenPos;

private:
    void OnDestroy() override;
    void OnLevelEnablePhysics(bool state) override;
    void Update() override;
    void PutItemBack();

    Engine::Tween animation;
    Vector3 startPos;
    Vector3 finalPos;
    Quaternion startRot;
    Quaternion finalRot;
    Vector3 startScale;
    Vector3 finalScale;
    std::function<void()> OnCollecFinished;
};

}  // namespace Vessa

namespace ResourceHandler {
/// Empty, and logged, when there is no template for that type.
Engine::Ref<Vessa::SpawnpointCollectable> LoadSpawnpointCollectable(Vessa::LivesRewardType type);
}  // namespace ResourceHandler
