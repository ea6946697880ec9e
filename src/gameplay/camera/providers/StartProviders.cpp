/*
 * Shapes how the camera reaches the ball at the start of a run or level, mostly through the easing
 * rates. Two of the views count up an acceleration that OnTakeOver resets to 0, so they set off
 * gently each time they are chosen.
 */
#include "gameplay/camera/providers/StartProviders.h"

#include "foundation/game/GameConfig.h"

namespace Vessa {

void GameStartCameraPoseProvider::AdjustForMode() {
    lerpFactors = GameCameraLerpFactors::All(1.0f);
}

void GameContinueCameraPoseProvider::AdjustForMode() {
    constexpr float secondsToFullPace = 0.5f;
    constexpr float targetRate = 10.0f;
    constexpr float viewRate = 3.0f;

    EaseTarget(destination.targetPosition, targetRate * acceleration);
    // Raised after its first use, so the first frame eases at rate 0. After 0.25 s the share is
    // 0.5, giving rates of 5 and 1.5.
    acceleration = Math::Clamp01(acceleration + Engine::Time::DeltaTime() / secondsToFullPace);
    lerpFactors = GameCameraLerpFactors::All(viewRate * acceleration);
}

void GameTutorialCameraPoseProvider::AdjustForMode() {
    // Scales what destination already holds, so it relies on a fresh chase distance at each call;
    // otherwise the factor would compound.
    destination.distance *= distanceScale;
    destination.angleHorizontal = CompassHeading(vessaTarget->autoPilotHeadingDirection);
    destination.angleVertical += angleVerticalAdd;
    lerpFactors = {.distance = 4.0f, .angleHorizontal = 10.0f, .angleVertical = 4.0f, .verticalOffset = 1.0f};
}

void DroneFlyCameraPoseProvider::OnTakeOver() {
    isFirstMove = true;
    acceleration = 0.0f;
}

void DroneFlyCameraPoseProvider::AdjustForMode() {
    constexpr float firstCameraDist = 0.666f;     // of the chase distance
    constexpr float firstCameraThreshold = 0.1f;  // m
    constexpr float firstCameraLerp = 3.0f;
    constexpr float flightDistanceScale = 2.0f;
    constexpr float flightDrop = 3.0f;  // m

    if (isFirstMove) {
        destination.distance = GameConfig::CAMERA_DISTANCE() * firstCameraDist;
        lerpFactors.distance = firstCameraLerp;
        // The approach ends within 0.1 m of its distance. Until then the early return keeps
        // acceleration at 0, so the pull-back starts from rest.
        isFirstMove = std::abs(current.distance - destination.distance) >= firstCameraThreshold;
        return;
    }
    // Counts seconds of flight without a limit and serves directly as a rate, 2 after two seconds.
    acceleration += Engine::Time::DeltaTime();
    destination.distance = flightDistanceScale * GameConfig::CAMERA_DISTANCE();
    destination.verticalOffset -= flightDrop;
    lerpFactors = {
        .distance = acceleration, .angleHorizontal = 1.0f, .angleVertical = 1.0f, .verticalOffset = acceleration};
}

}  // namespace Vessa
