#pragma once

#include "gameplay/pickups/Collectable.h"

namespace Vessa {

/// A banana. All bananas turn in step, and each grows back some time after it was taken.
class CollectableBanana final : public Collectable {
public:
    void Describe(Engine::Fields& fields) override;
    void Collect(bool instant) override;

    float respawnInterval = 1000.0f;  // s

private:
    void OnLevelInit() override { restScale = bananaObject->LocalScale(); }
    void OnLevelReset() override;
    void OnUpdate() override;

    Engine::Ref<Engine::Transform> bananaObject;
    Vector3 restScale = Math::one;
    float collectTime = 0.0f;  // s
    Engine::Tween growth;
};

}  // namespace Vessa
