#include "gameplay/camera/GameCameraPoseProvider.h"

#include "foundation/game/GameConfig.h"
#include "gameplay/opponents/PVPBall.h"

namespace Vessa {
namespace {

using StatesAir = Shared::VessaTarget::StatesAir;

// Rates are per second.
constexpr float distanceRate = 4.0f;
constexpr float offsetRate = 6.0f;
constexpr float fastestTiltRate = 2.0f;
constexpr float restingTiltRate = 0.01f;
/// The turning rate for each (m/s)² of level speed.
constexpr float cameraTurnSensitivity = 0.1f;
constexpr float fastestTurnRate = 5.0f;
constexpr float slowestGoalBallTurnRate = 1.0f;

constexpr float steepestDive = -60.0f;     // degrees
constexpr float steepestView = 89.0f;      // degrees
constexpr float maxTurnPerFrame = 5.0f;    // degrees
constexpr float restingTurnSpeed = 30.0f;  // degrees a second
constexpr float maxDistanceSharePerFrame = 0.2f;

constexpr float pullBackPerSquaredSpeed = 0.01f;  // m per (m/s)²
/// Up to this speed the camera keeps its distance.
constexpr float pullBackStartSpeed = 4.0f;  // m/s

constexpr float launchSpeed = 1.0f;  // m/s upwards
constexpr float airDistanceScale = 1.5f;
constexpr float airDistancePerSpeed = 0.08f;  // s
/// The vertical speed at which the air view widens fastest, and the distance's rate then.
constexpr float fullAirSpeed = 10.0f;  // m/s
constexpr float airDistanceRate = 6.0f;
/// Coming down, the view tilts and widens by this share only.
constexpr float descentShare = 0.5f;

float ClampDistance(float distance) {
    return Math::Clamp(distance, GameConfig::CAMERA_DISTANCE(), GameConfig::CAMERA_DISTANCE_MAX);
}

}  // namespace

REGISTER_COMPONENT(GameCameraPoseProvider);

void GameCameraPoseProvider::SetUp(Engine::Ref<Shared::VessaTarget> target) {
    vessaTarget = target;
    lerpFactors = {};
    Reset();
}

OrientedPoint GameCameraPoseProvider::GetPose() {
    // A followed ghost or opponent can be gone before another target is set; the view then rests.
    if (vessaTarget) {
        UpdateAirView();
        CalculateDestinationAndLerpFactors();
        AdjustForMode();
        CalculateCurrent();
    }
    return current.ToPose();
}

void GameCameraPoseProvider::Reset() {
    current = destination = GameCameraProps::Resting(vessaTarget ? vessaTarget->position : Math::zero, 0.0f);
    airView = AirView::Off;
}

void GameCameraPoseProvider::SyncWithGamePoseProvider(const GameCameraPoseProvider& gamePoseProvider) {
    current = gamePoseProvider.current;
    destination = gamePoseProvider.destination;
    lerpFactors = gamePoseProvider.lerpFactors;
    airView = gamePoseProvider.airView;
    OnTakeOver();
}

void GameCameraPoseProvider::EaseTarget(const Vector3& point, float rate, float deltaTime) {
    destination.targetPosition = Math::Lerp(current.targetPosition, point, rate * deltaTime);
}

float GameCameraPoseProvider::SpeedPullBack() const {
    const float speed = vessaTarget->velocityMagnitude;
    return pullBackPerSquaredSpeed * (speed * speed - pullBackStartSpeed * pullBackStartSpeed);
}

std::optional<Vector3> GameCameraPoseProvider::GoalBallPosition() {
    if (!PVPBall::instance) return std::nullopt;
    return PVPBall::instance->GetTransform().Position();
}

void GameCameraPoseProvider::UpdateAirView() {
    const Shared::VessaTarget& ball = *vessaTarget;
    if (ball.stateAir == StatesAir::GROUND) {
        airView = AirView::Off;
    } else if (ball.stateAir == StatesAir::AIR_DESCENDING) {
        if (airView == AirView::Ascending) airView = AirView::Descending;
    } else if (airView == AirView::Off && ball.velocity.y > launchSpeed && !ball.isJumping) {
        airView = AirView::Ascending;
    }
}

void GameCameraPoseProvider::CalculateDestinationAndLerpFactors() {
    const Shared::VessaTarget& ball = *vessaTarget;
    const std::optional<Vector3> goalBall = GoalBallPosition();
    const Vector3 direction = goalBall ? *goalBall - ball.position : ball.heading;
    // A ball that has never moved has no heading, and counts as level.
    const float pitch =
        std::max(std::asin(Math::Clamp(Math::Normalized(ball.heading).y, -1.0f, 1.0f)) * Math::radToDeg, steepestDive);

    destination = GameCameraProps::Resting(ball.position, GameConfig::CAMERA_LOCK ? 0.0f : CompassHeading(direction));
    destination.distance = ClampDistance(destination.distance + SpeedPullBack());
    if (!ball.isOnMovingObject) destination.angleVertical -= pitch;

    lerpFactors = {.distance = distanceRate,
                   .angleHorizontal = Math::Clamp(ball.velocityHorizontalSqrMagnitude * cameraTurnSensitivity,
                                                  goalBall ? slowestGoalBallTurnRate : 0.0f, fastestTurnRate),
                   .angleVertical = std::min(ball.velocityMagnitude + restingTiltRate, fastestTiltRate),
                   .verticalOffset = offsetRate};

    if (airView != AirView::Off) WidenForAirView(pitch);
}

void GameCameraPoseProvider::WidenForAirView(float pitch) {
    const Shared::VessaTarget& ball = *vessaTarget;
    const bool isAscending = airView == AirView::Ascending;
    destination.angleVertical = GameConfig::CAMERA_ANGLE_VERTICAL() - (isAscending ? 0.0f : descentShare * pitch);
    destination.distance =
        ClampDistance(airDistanceScale * GameConfig::CAMERA_DISTANCE() + airDistancePerSpeed * ball.velocityMagnitude);

    const float urgency = Math::Clamp01(std::abs(ball.velocity.y) / fullAirSpeed) * (isAscending ? 1.0f : descentShare);
    lerpFactors.verticalOffset = urgency;
    lerpFactors.distance = airDistanceRate * urgency;
}

void GameCameraPoseProvider::CalculateCurrent() {
    const float deltaTime = Engine::Time::DeltaTime();

    // Turn the short way round.
    const float turn = destination.angleHorizontal - current.angleHorizontal;
    if (std::abs(turn) > 180.0f) current.angleHorizontal += 360.0f * Math::Sign(turn);
    current.angleHorizontal += HorizontalStep(deltaTime);

    current.targetPosition = destination.targetPosition;
    current.angleVertical =
        Math::Clamp(Math::Lerp(current.angleVertical, destination.angleVertical, deltaTime * lerpFactors.angleVertical),
                    0.0f, steepestView);
    current.distance = Math::Lerp(current.distance, destination.distance,
                                  std::min(deltaTime * lerpFactors.distance, maxDistanceSharePerFrame));
    current.verticalOffset =
        Math::Lerp(current.verticalOffset, destination.verticalOffset, deltaTime * lerpFactors.verticalOffset);
}

float GameCameraPoseProvider::HorizontalStep(float deltaTime) const {
    const float turn = destination.angleHorizontal - current.angleHorizontal;
    if (lerpFactors.angleHorizontal > 0.0f) {
        return Math::Clamp(turn * Math::Clamp01(deltaTime * lerpFactors.angleHorizontal), -maxTurnPerFrame,
                           maxTurnPerFrame);
    }
    // Behind a ball at rest the camera swings round by itself.
    const float step = Math::Clamp(turn, -restingTurnSpeed, restingTurnSpeed) * deltaTime;
    return std::abs(step) < std::abs(turn) ? step : 0.0f;
}

}  // namespace Vessa
