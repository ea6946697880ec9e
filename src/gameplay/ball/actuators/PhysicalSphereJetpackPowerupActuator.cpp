#include "gameplay/ball/actuators/PhysicalSphereJetpackPowerupActuator.h"

#include "foundation/ball/IPhysicalSphere.h"
#include "foundation/ball/VessaTarget.h"
#include "gameplay/ball/GameInputProcessor.h"
#include "gameplay/ball/Gameplay.h"

namespace Vessa {

void PhysicalSphereJetpackPowerupActuator::HandleDragInput(Shared::PhysicalSphereProperties& physicalProperties) {
    const Vector3 input = inputProcessor->ConsumeVessaInput();
    if (IsDragUnderway()) {
        TrackGesture(Math::SqrLength(input));
    } else {
        wasTouching = false;
    }

    constexpr FiringRule powerupRule{0.0f, 100.0f};
    if (CanFire(physicalProperties, powerupRule)) {
        Fire(physicalProperties, input);
    } else {
        vessaTarget->usingJetPack = false;
        if (vessaTarget->jetpackChargeTimeLeft <= 0.0f) {
            // The hub also takes the jetpack off the visible ball. This actuator is released by the switch, and must
            // touch nothing of its own after it.
            if (const auto gameplay = Gameplay::Instance()) {
                gameplay->SetPhysicsMode(Shared::PhysicsMode::normal);
            } else {
                physicalSphere->SetPhysicsMode(Shared::PhysicsMode::normal);
            }
            return;
        }
    }
    Steer(physicalProperties, input);
}

}  // namespace Vessa
