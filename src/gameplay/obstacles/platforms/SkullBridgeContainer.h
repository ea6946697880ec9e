#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class BoxCollider;
}

namespace Vessa {

class SkullBridgeHead;
class SkullBridgePlank;

/// A bridge of planks that crumbles under the ball: the plank below the ball is hit every frame, and shrinks by a
/// quarter at most once a second, so a ball that lingers falls through. It runs along its own x from its origin, with
/// z up; its box trigger covers it. It sets itself up on its first frame, and nothing puts it back while it lives.
class SkullBridgeContainer final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Sizes the trigger, makes as many planks as fit from the first one, and lays them out.
    void LayOut();
    /// The plank whose span holds that point of the bridge's frame; none before the first or beyond the last.
    [[nodiscard]] SkullBridgePlank* PlankAt(const Vector3& localPoint) const;

    [[nodiscard]] bool IsBallOver() const { return sphereEntered; }
    [[nodiscard]] float SmallestPlankSeen() const { return plankScale; }

    Engine::Ref<SkullBridgeHead> skullBridgeHead;
    Engine::Ref<Engine::BoxCollider> boxCollider;
    std::vector<Engine::Ref<SkullBridgePlank>> planks;
    Engine::Ref<SkullBridgePlank> plank0;
    float bridgeLength = 10.0f;
    float bridgeWidth = 4.0f;
    float planksGap = 0.2f;
    float plankWidth = 1.0f;

private:
    void Start() override;
    void LateUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    void PlacePlank(SkullBridgePlank& plank, int index) const;
    void UpdateRays();

    bool sphereEntered = false;
    Vector3 raysTargetPosition;
    Vector3 raysTargetPositionCurr;
    float plankScale = 3.0f;
};

}  // namespace Vessa
