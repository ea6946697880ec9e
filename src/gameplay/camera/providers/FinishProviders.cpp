/*
 * Frames the end of a run by overwriting parts of destination and lerpFactors; whatever is not
 * written keeps the value it had before the call. Each finish view only describes itself as a
 * Shot, and the shared AdjustForMode turns that into a drifting centre, a bobbing height and
 * easing rates. The gate view skips the Shot and changes the distance and rates directly.
 */
#include "gameplay/camera/providers/FinishProviders.h"

#include "foundation/game/GameConfig.h"

namespace Vessa {

FinishPoseProvider::Shot FinishPoseProvider::Raised(float extraDistance) {
    constexpr float extraAngle = 5.0f;
    return {.distance = GameConfig::CAMERA_DISTANCE() + extraDistance,
            .angleVertical = GameConfig::CAMERA_ANGLE_VERTICAL() + extraAngle,
            .verticalOffset = GameConfig::CAMERA_VERTICAL_OFFSET};
}

void FinishPoseProvider::AdjustForMode() {
    constexpr float driftRate = 1.0f;
    constexpr float turnRate = 3.0f;
    constexpr float bobHeight = 0.2f;  // m

    const Shot shot = GetShot();
    // A ball that was stopped wherever it happened to be has no stopping place.
    const OrientedPoint& snap = vessaTarget->snapLocation;
    // The set-back is applied in the stopping place's own frame, so it follows the way that place
    // faces, not the world's axes.
    const Vector3 centre = snap.IsNone() ? vessaTarget->position : snap.TransformPoint(Math::back * shot.setBack);
    EaseTarget(centre, driftRate, shot.driftsUnscaled ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime());

    destination.distance = shot.distance;
    destination.angleVertical = shot.angleVertical;
    // The sine runs from -1 to 1, so the view moves 0.2 m above and below the shot's offset.
    destination.verticalOffset = shot.verticalOffset + bobHeight * std::sin(Engine::Time::Now());
    lerpFactors.distance = shot.distanceRate;
    lerpFactors.angleVertical = lerpFactors.verticalOffset = driftRate;
    if (shot.facesWorldForward) {
        destination.angleHorizontal = 0.0f;
        lerpFactors.angleHorizontal = turnRate;
    }
}

FinishPoseProvider::Shot GateFinishCameraPoseProvider::GetShot() const {
    Shot shot = Raised(3.0f);
    shot.setBack = 10.0f;
    return shot;
}

FinishPoseProvider::Shot GateFinishWorldsCameraPoseProvider::GetShot() const {
    // Built without Raised, so these distances are absolute and do not follow GameConfig.
    return {.setBack = 3.0f, .distance = 3.0f, .angleVertical = 10.0f};
}

FinishPoseProvider::Shot GateFinishWorldsChangeCameraPoseProvider::GetShot() const {
    return {.setBack = 3.0f, .distance = 2.0f, .angleVertical = 10.0f};
}

FinishPoseProvider::Shot GameFinishPortalsCameraPoseProvider::GetShot() const {
    Shot shot = Raised(0.0f);
    shot.distanceRate = 2.0f;
    return shot;
}

FinishPoseProvider::Shot GameFinishRacesCameraPoseProvider::GetShot() const {
    // Raised adds one chase distance to these two, so the camera stands at three times the chase
    // distance.
    Shot shot = Raised(2.0f * GameConfig::CAMERA_DISTANCE());
    shot.facesWorldForward = false;
    return shot;
}

FinishPoseProvider::Shot RoulleteCameraPoseProvider::GetShot() const {
    Shot shot = Raised(8.0f);
    shot.driftsUnscaled = true;
    return shot;
}

void GateCameraPoseProvider::AdjustForMode() {
    destination.distance = GameConfig::CAMERA_DISTANCE() + 2.0f;
    lerpFactors = GameCameraLerpFactors::All(1.0f);
}

}  // namespace Vessa
