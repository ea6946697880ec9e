#pragma once

#include <limits>

#include "engine/core/Math.h"
#include "gameplay/ball/actuators/PhysicalSphereActuator.h"

namespace Vessa {

/// Steering, and a jump on a short tap released on the ground or just after leaving it.
class PhysicalSphereJumpActuator final : public PhysicalSphereActuator {
protected:
    void HandleDragInput(Shared::PhysicalSphereProperties& physicalProperties) override;

private:
    bool wasTouching = false;
    bool wasRecentlyOnGround = true;
    float wasOnGroundLast = 0.0f;  // s of game time
    bool didMoveInCurrentGesture = false;
    /// All that was consumed since the last release.
    Vector3 motionInGesture;
    float motionInGestureMagnitude = std::numeric_limits<float>::max();
};

}  // namespace Vessa
