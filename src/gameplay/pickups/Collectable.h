#pragma once

#include <cstdint>
#include <optional>

#include "engine/animation/Tween.h"
#include "foundation/math/OrientedPoint.h"
#include "gameplay/environment/themes/MaterialSet.h"
#include "gameplay/level/LevelPart.h"
#include "gameplay/pickups/CollectableTypes.h"
#include "progress/economy/CollectableGroups.h"

namespace Engine {
class Camera;
}

namespace Vessa {

/// A pickup that spins where it stands and, once collected, flies over the ball and into it.
/// It doesn't notice the ball by itself: the run asks the level to collect it.
class Collectable : public LevelPart {
public:
    void Describe(Engine::Fields& fields) override;

    /// Set `cam` and `target` first, unless it is to vanish at once.
    virtual void Collect(bool instant);
    /// Back to its rest pose, ready to be collected.
    void Reset();
    bool IsCollected() const { return isCollected; }

    virtual void SetAppearanceForGroup(CollectableGroups /*group*/) {}
    virtual void SetMaterials(const MaterialSet::Materials& /*materials*/) {}

    /// The same in every run of a course, so that a resumed run knows what it has taken.
    std::int64_t uniqueID = -1;
    CollectableTypes type = CollectableTypes::coin;
    Engine::Ref<Engine::Collider> trigger;
    /// The visible child; its forward axis points up.
    Engine::Ref<Engine::Transform> container;
    Engine::Ref<Engine::Camera> cam;
    Engine::Ref<Engine::Transform> target;

protected:
    struct RestPose {
        Vector3 position;
        Vector3 scale;
    };

    void OnLevelReset() override { Reset(); }
    void OnLevelEnablePhysics(bool state) override;

    virtual void OnUpdate();
    virtual void StopTweens() { flight.Kill(); }
    virtual void DoCollectAnimation();
    const RestPose& Rest();

    float rotateSpeed = 90.0f;  // °/s

private:
    void Update() final { OnUpdate(); }
    /// On the target, turned like the camera.
    OrientedPoint FlyFrame() const;

    Vector3 abovePos{0.0f, 2.0f, 0.0f};
    float collectRotateSpeed = 720.0f;  // °/s
    std::optional<RestPose> rest;
    Engine::Tween flight;
    bool isCollected = false;
};

}  // namespace Vessa

namespace ResourceHandler {

/// Only coins are pooled. Logs an error and gives nothing when the type has no template.
Engine::Ref<Vessa::Collectable> LoadCollectable(Vessa::CollectableTypes type, bool pooled);
Engine::Ref<Vessa::Collectable> GetCollectableCoin();

}  // namespace ResourceHandler
