#pragma once

#include "gameplay/ball/actuators/IPhysicalSphereActuator.h"

namespace Vessa {

/// What every actuator does alike: nothing while input is barred or the ball brakes, the d-pad's steering when that
/// is the input type, and the ground and air forces of a drag.
class PhysicalSphereActuator : public IPhysicalSphereActuator {
public:
    void HandleInput(Shared::PhysicalSphereProperties& physicalProperties) final;

protected:
    /// One physics step of drag steering.
    virtual void HandleDragInput(Shared::PhysicalSphereProperties& physicalProperties) = 0;

    /// A finger or the left button is down.
    [[nodiscard]] bool IsDragUnderway() const;
    /// Seconds since that finger went down.
    [[nodiscard]] float DragTime() const;
    /// The ground and the air force of a drag that is not too short, and the start of the run.
    void Steer(Shared::PhysicalSphereProperties& physicalProperties, const Vector3& input,
               bool doubleAirForce = false) const;
};

}  // namespace Vessa
