#pragma once

#include "foundation/ball/JetpackActivationType.h"
#include "gameplay/ball/actuators/PhysicalSphereActuator.h"

namespace Vessa {

/// Steering, and a lift while the finger is down in the air, or held still long enough on the ground, for as long as
/// the charge lasts. The charge refills on the ground.
class PhysicalSphereJetpackActuator : public PhysicalSphereActuator {
public:
    using JetpackActivationType = Vessa::JetpackActivationType;

    /// When a touch on the ground fires: after this long, and while its inputs average no more than this.
    struct FiringRule {
        float minimumDragTime = 0.1f;  // s
        float largestInputAverage = 0.2f;
    };
    static FiringRule RuleOf(JetpackActivationType type);

protected:
    void HandleDragInput(Shared::PhysicalSphereProperties& physicalProperties) override;

    /// Counts the steps of a touch and averages their squared input; the first step of a touch is not counted.
    void TrackGesture(float squaredInput);
    /// A drag is under way, charge is left, and the ball is in the air or the touch on the ground qualifies.
    [[nodiscard]] bool CanFire(const Shared::PhysicalSphereProperties& physicalProperties, FiringRule rule) const;
    /// The lift, as the target's activation type has it.
    void Fire(Shared::PhysicalSphereProperties& physicalProperties, const Vector3& input) const;

    bool wasTouching = false;
    bool didMoveInCurrentGesture = false;
    /// Not a true average: each step adds its input to the last value and divides by the count.
    float InputSimpleMovingAverage = 0.0f;
    int steps = 0;
};

}  // namespace Vessa
