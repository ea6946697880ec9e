#pragma once

#include "gameplay/pickups/Collectable.h"

namespace Vessa {

/// A tumbling bomb that spins up and shakes while the ball is inside its second, larger trigger.
class CollectableBomb final : public Collectable {
public:
    /// It always vanishes at once.
    void Collect(bool instant) override;
    void OnTriggerEnter(Engine::Collider& other) override { Sense(other, true); }
    void OnTriggerExit(Engine::Collider& other) override { Sense(other, false); }

private:
    void OnLevelInit() override;
    void OnLevelReset() override;
    void OnUpdate() override;
    void Sense(const Engine::Collider& other, bool isNear);

    Vector3 rotateAxis;  // °/s
    float rotateScale = 1.0f;
    float shakeScale = 0.0f;
    bool proximityTriggered = false;
};

}  // namespace Vessa
