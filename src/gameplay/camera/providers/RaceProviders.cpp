/*
 * Sets the opening and running views of a race. Views that open from a new place write distance
 * and angles straight into current when they take over, so the camera jumps there and eases
 * towards destination afterwards.
 */
#include "gameplay/camera/providers/RaceProviders.h"

#include "engine/core/Random.h"
#include "foundation/game/GameConfig.h"

namespace Vessa {
namespace {

constexpr float overheadAngle = 80.0f;

float RandomSign() {
    return Engine::Random::Value() > 0.5f ? 1.0f : -1.0f;
}

}  // namespace

void GameRacesPrepareCameraPoseProvider::OnTakeOver() {
    // Only the sign can change, so however often the view takes over, the angle is -45 or 45
    // degrees.
    startAngleHorizontal *= RandomSign();
    // Framing current just like destination makes the view begin where it will stay, without a
    // glide from the previous angles.
    Frame(current);
}

void GameRacesPrepareCameraPoseProvider::AdjustForMode() {
    GameStartCameraPoseProvider::AdjustForMode();
    Frame(destination);
}

void GameRacesPrepareCameraPoseProvider::Frame(GameCameraProps& view) const {
    view.distance = 16.0f;
    view.angleHorizontal = startAngleHorizontal;
    view.angleVertical = 37.0f;
}

void GameStartRacesCameraPoseProvider::OnTakeOver() {
    current.distance = 20.0f;
    current.angleHorizontal += 90.0f * RandomSign();
    current.angleVertical = overheadAngle;
}

void GameStartRacesWideCameraPoseProvider::OnTakeOver() {
    current.distance = 40.0f;
    // The same angle that AdjustForMode holds, so the drop does not turn on its way down.
    current.angleHorizontal = 0.0f;
    current.angleVertical = overheadAngle;
}

void GameStartRacesWideCameraPoseProvider::AdjustForMode() {
    GameStartCameraPoseProvider::AdjustForMode();
    destination.distance = 2.0f * GameConfig::CAMERA_DISTANCE();
    destination.angleHorizontal = 0.0f;
}

void GameCameraRacesWidePoseProvider::AdjustForMode() {
    constexpr float distanceScale = 1.6f;
    // Both limits carry the factor 1.6 but the pull-back does not. Speed can widen the view up to
    // the upper limit, and a negative pull-back leaves it at nearest.
    const float nearest = distanceScale * GameConfig::CAMERA_DISTANCE();
    destination.distance =
        Math::Clamp(nearest + SpeedPullBack(), nearest, distanceScale * GameConfig::CAMERA_DISTANCE_MAX);
    destination.angleHorizontal = 0.0f;
    destination.angleVertical = 35.0f;
}

}  // namespace Vessa
