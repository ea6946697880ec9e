/*
 * Steers the camera around the goal-ball arena before the match, at kick-off and after a goal.
 * Where a view needs a starting state, OnTakeOver sets it once, and AdjustForMode then sets the
 * values to ease towards, all at one shared rate.
 */
#include "gameplay/camera/providers/GoalBallProviders.h"

namespace Vessa {
namespace {

constexpr float arenaRate = 6.0f;      // per second
constexpr float goalDistance = 15.7f;  // m from the centre

}  // namespace

void PVPEnterCameraPoseProvider::OnTakeOver() {
    offsetAngle = firstOffsetAngle;
    current.distance = 20.0f;
    current.angleHorizontal += firstOffsetAngle;
    current.angleVertical = 60.0f;
}

void PVPEnterCameraPoseProvider::AdjustForMode() {
    constexpr float orbitSpeed = 10.0f;  // degrees a second
    offsetAngle += orbitSpeed * Engine::Time::DeltaTime();
    destination.targetPosition = Math::zero;
    destination.distance = 15.0f;
    // The added angle starts at -90 and grows by 10 degrees a second, so it passes 0 after 9
    // seconds.
    destination.angleHorizontal += offsetAngle;
    destination.angleVertical = 55.0f;
    lerpFactors = GameCameraLerpFactors::All(arenaRate);
}

void PVPStartCameraPoseProvider::AdjustForMode() {
    EaseTarget(destination.targetPosition, arenaRate);
    lerpFactors = GameCameraLerpFactors::All(arenaRate);
}

void PVPGoalCameraPoseProvider::OnTakeOver() {
    // Chosen once, so the view stays on this goal wherever the ball goes next. With no ball
    // position, z counts as 0 and forward is taken.
    towardsGoal = GoalBallPosition().value_or(Math::zero).z < 0.0f ? Math::back : Math::forward;
}

void PVPGoalCameraPoseProvider::AdjustForMode() {
    EaseTarget(towardsGoal * goalDistance, arenaRate);
    destination.distance = 10.0f;
    destination.angleHorizontal = CompassHeading(towardsGoal);
    destination.angleVertical = 20.0f;
    lerpFactors = GameCameraLerpFactors::All(arenaRate);
}

}  // namespace Vessa
