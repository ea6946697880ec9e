#pragma once

#include <cstdint>
#include <optional>

#include "engine/animation/Tween.h"
#include "foundation/math/OrientedPoint.h"
#include "gameplay/level/LevelPart.h"

namespace Vessa {

/// What keys and stars share: a numbered pickup that shoots into the sky when it is collected.
class RisingPickup : public LevelPart {
public:
    void Describe(Engine::Fields& fields) override;

    void Collect(bool instant);
    bool IsCollected() const { return isCollected; }

    std::int64_t uniqueID = -1;
    /// The number by which the level keeps or destroys it.
    int difficulty = 0;
    Engine::Ref<Engine::Collider> triggerCollider;

protected:
    Engine::Ref<Engine::Transform> model;

private:
    void OnLevelReset() override;
    void OnLevelEnablePhysics(bool state) override;
    const OrientedPoint& Rest();

    std::optional<OrientedPoint> rest;
    Engine::Tween rise;
    bool isCollected = false;
};

}  // namespace Vessa
