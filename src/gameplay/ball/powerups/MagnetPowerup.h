#pragma once

#include <vector>

#include "engine/physics/Collision.h"
#include "gameplay/ball/powerups/PowerupBehaviour.h"

namespace Vessa {

class PhysicalSphere;

/// Presses the ball onto the ground it rolls on, across its motion, so that it neither brakes nor speeds up; just
/// after it leaves a surface, it still pulls it back towards it.
class MagnetPowerup final : public PowerupBehaviour {
public:
    void Describe(Engine::Fields& fields) override;

    /// 0 or less switches it off.
    float magnetForce = 100.0f;  // N
    /// How far towards a remembered contact the pull still reaches.
    float raycastRange = 0.75f;  // m

private:
    void Awake() override;
    void FixedUpdate() override;
    void OnActivate() override {}
    void OnDeactivate() override {}

    /// Only the part across the motion.
    [[nodiscard]] Vector3 AcrossMotion(const Vector3& pull, float leastSquaredSpeed) const;

    Engine::Ref<Engine::Rigidbody> rigidBody;
    Engine::Ref<PhysicalSphere> physicalSphereBehaviour;
    std::vector<Vector3> previousHitPoints;
    bool hasHitPoints = false;
    std::vector<Engine::Collision> cachedCollisions;
};

}  // namespace Vessa
