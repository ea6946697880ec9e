#pragma once

#include "engine/agents/Observations.h"
#include "engine/core/Math.h"

namespace Engine {
class Transform;
}
namespace Vessa::Shared {
class VessaTarget;
}

namespace Vessa::AI {

/// Turns a learned agent's object, a little at each physics step, to face the way its ball rolls, or its heading while
/// the ball stands. `lookDirection` keeps the last direction between steps.
void TurnToRollingDirection(Engine::Transform& transform, const Shared::VessaTarget& ball, Vector3& lookDirection);

/// What a learned race agent knows of the course and the player at this step, beside its ball.
struct RaceSight {
    float closeToPlayerScore01 = 0.0f;
    float aheadOfPlayer01 = 0.0f;
    bool nextGuideIsOnGround = true;
    Vector3 directionToNextGuide;
    Vector3 nextGuideDirection;
};

/// Adds a race agent's 22 observations: its ball and its sight, or 22 zeros when `blank` (or there is no ball).
void AddRaceObservations(Engine::Agents::ObservationSensor& sensor, const Shared::VessaTarget* ball, bool blank,
                         const RaceSight& sight);

/// The arrow keys' steering (`forward` and `right`, each -1, 0 or 1) turned into the two actions, along the way the
/// ball last moved: `positionLastFrame` and `forwardDirection` keep that way between calls. Both actions are scaled by
/// `scale`.
void SteerAlongRollingDirection(const Vector3& position, Vector3& positionLastFrame, Vector3& forwardDirection,
                                float forward, float right, float scale, Engine::Agents::ActionBuffer& actions);

}  // namespace Vessa::AI
