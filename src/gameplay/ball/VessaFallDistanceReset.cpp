/*
 * Measures how far the ball has dropped since it left the ground, and reports a fall to `Gameplay`
 * once the drop exceeds its allowance with no level below. The first frame off the ground fixes
 * the starting height and the extra allowance; later frames compare the transform's height with
 * them. The physics query comes last, after the cheap tests.
 */
#include "gameplay/ball/VessaFallDistanceReset.h"

#include "engine/physics/Physics.h"
#include "foundation/ball/VessaTarget.h"
#include "foundation/game/Layers.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/opponents/PVPBall.h"

namespace Vessa {
namespace {

/// The drop allowed in the goal-ball mode.
constexpr float goalBallFallDistance = 5.0f;  // m
/// The costly test for level below runs only in frames whose count is a multiple of this.
constexpr int checkEveryFrames = 10;

}  // namespace

REGISTER_COMPONENT(VessaFallDistanceReset);

void VessaFallDistanceReset::Describe(Engine::Fields& fields) {
    fields("vessaTarget", vessaTarget)("allowedFallDistance", allowedFallDistance)(
        "maxAllowedFallDistanceAdjust", maxAllowedFallDistanceAdjust)("speedForMaxAllowedFallDistanceAdjust",
                                                                      speedForMaxAllowedFallDistanceAdjust);
}

void VessaFallDistanceReset::Awake() {
    if (instance) return Engine::Log::Error("duplicate instance of VessaFallDistanceReset");
    instance = *this;
    if (!vessaTarget) vessaTarget = GetComponent<Shared::VessaTarget>();
}

void VessaFallDistanceReset::Update() {
    _allowedFallDistance = PVPBall::instance ? goalBallFallDistance : allowedFallDistance;
    if (vessaTarget->stateAir == Shared::VessaTarget::StatesAir::GROUND) {
        startFallYSet = false;
        return;
    }
    if (!startFallYSet) {
        startFallYSet = true;
        startFallY = vessaTarget->position.y;
        const float horizontalSpeed = Math::length(Vector2(vessaTarget->velocity.x, vessaTarget->velocity.z));
        // With the default fields, leaving at 10 m/s adds 4 m to the allowance, and 20 m/s or more
        // adds the full 8 m.
        fallDistanceAdjust =
            maxAllowedFallDistanceAdjust * Math::Clamp01(horizontalSpeed / speedForMaxAllowedFallDistanceAdjust);
        return;
    }
    const Vector3 position = GetTransform().Position();
    if (startFallY - position.y <= _allowedFallDistance + fallDistanceAdjust) return;
    if (Engine::Time::FrameCount() % checkEveryFrames != 0) return;
    // The centre lies one radius down, so the sphere reaches from the ball itself to 80 m below
    // it.
    if (Engine::Physics::CheckSphere(position + Math::down * checkSphereRadius, checkSphereRadius, Layers::Level)) {
        return;
    }
    // A ball still in the air is measured anew from the next frame, so the report isn't repeated
    // until it has dropped the whole allowance again.
    startFallYSet = false;
    if (const auto gameplay = Gameplay::Instance()) gameplay->SphereIsFallingForQuiteSomeTime();
}

}  // namespace Vessa
