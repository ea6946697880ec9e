#pragma once

#include "engine/animation/Tween.h"
#include "foundation/scene/CameraUse.h"
#include "gameplay/level/LevelPart.h"

namespace Engine {
class Camera;
class Collider;
class ParticleSystem;
class RectTransform;
class Renderer;
}  // namespace Engine

namespace Vessa {

/// A lucky clover leaf on the course. It turns to face the camera while it waits; once taken, it flies out of the
/// scene into the free leaf slot of the clover on the screen, and goes back to its place hidden.
class CloverLeaf final : public LevelPart {
public:
    static constexpr Vector3 restPosition{0.0f, 1.4f, 0.0f};  // of the leaf above the part
    static constexpr float flightSeconds = 0.7f;

    void Describe(Engine::Fields& fields) override;

    /// Shown with its trigger on and its sparkle running, or hidden; either way the leaf is back above the part.
    void SetCollected(bool state);
    /// Flies the leaf, on the transition camera, into the slot that the interface camera shows.
    void Collect(Engine::Ref<Engine::Camera> parentCamera, Engine::Ref<Engine::RectTransform> uiLeaf,
                 Engine::Ref<Engine::Camera> uiCamera);
    void EnablePhysics(bool state);
    void SetLookAt(Engine::Ref<Engine::Transform> target) { lookAt = target; }
    void StopCollectAni() { collectAni.Kill(); }

    Engine::Ref<Engine::Collider> triggerCollider;
    bool isCollected = false;
    Engine::Ref<Engine::ParticleSystem> particleSystem;
    Engine::Ref<Engine::SceneObject> leafContainer;
    Engine::Ref<Engine::Renderer> leafRenderer;
    Engine::Ref<Engine::Transform> lookAt;

    Vector3 centerPos{0.0f, 2.0f, 4.0f};
    Quaternion centerRot = Math::Euler(-20.0f, 0.0f, 0.0f);
    Vector3 sidePos{0.0f, 2.0f, 4.0f};
    Quaternion sideRot = Math::Euler(-20.0f, 0.0f, 0.0f);
    Vector3 sideScale{0.1666f, 0.1666f, 0.1666f};

private:
    void OnLevelEnablePhysics(bool state) override { EnablePhysics(state); }
    void Update() override;
    /// Where the slot stands now, as seen from the transition camera.
    void UpdateSidePose();
    void PutLeafBack();

    Engine::Tween collectAni;
    Engine::Ref<Engine::Camera> parentCamera;
    CameraUse cameraUse;
    Engine::Ref<Engine::RectTransform> uiLeaf;
    Engine::Ref<Engine::Camera> uiCamera;
    Vector3 startPos;
    Quaternion startRot;
};

}  // namespace Vessa

namespace ResourceHandler {
Engine::Ref<Vessa::CloverLeaf> LoadCloverLeaf();
}
