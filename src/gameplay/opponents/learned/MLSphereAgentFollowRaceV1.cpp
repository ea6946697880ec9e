/*
 * Drives the V1 opponent and the mock player. Each physics step handles falls, measures the lead
 * over the player, refreshes two speed scales from it on their own timers and fetches the guide
 * point; OnActionReceived then uses those scales to thin out the decisions and weaken their
 * forward part. The respawn paths differ in how they pick a place, but each writes it to the
 * target's spawnPoint and ends in FinishRespawnSequence, which restores the shared pacing state.
 */
#include "gameplay/opponents/learned/MLSphereAgentFollowRaceV1.h"

#include <algorithm>
#include <array>
#include <climits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "foundation/ball/VessaTarget.h"
#include "foundation/game/GameConfig.h"
#include "gameplay/opponents/AIInputProcessorML.h"
#include "gameplay/opponents/PhysicalOpponent.h"
#include "gameplay/opponents/learned/MLAgentLook.h"
#include "gameplay/opponents/learned/MLEnvironmentControllerAbstract.h"
#include "gameplay/opponents/learned/MLTrainingRewards.h"

namespace Vessa::AI {
namespace {

using Engine::Agents::ActionBuffer;

constexpr float fallMargin = 2.0f;           // m below the level's lowest point
constexpr float aheadRange = 25.0f;          // m for aheadOfPlayer01
constexpr float rubberBandRange = 50.0f;     // m for the curve's input 1
constexpr float catchUpFrom = -10.0f;        // m: closer than this no catch-up
constexpr float farBehind = -70.0f;          // m: the closest spawnpoint behind instead
constexpr int catchUpSkip = 15;              // guide points
constexpr float catchUpInterval = 5.0f;      // s
constexpr float catchUpMinimumMove = 2.0f;   // m
constexpr float delayedRespawnAfter = 0.2f;  // s

// Unscaled time, so the timers here run on at real speed when the game's time scale changes.
float Now() {
    return Engine::Time::UnscaledNow();
}

Vector3 UnitOrZero(const Vector3& vector) {
    return Math::Normalized(vector);
}

}  // namespace

REGISTER_COMPONENT(MLSphereAgentFollowRaceV1);

void MLSphereAgentFollowRaceV1::Describe(Engine::Fields& fields) {
    MLSphereRaceAgent::Describe(fields);
    fields("debugRespawnPositions", debugRespawnPositions)("adjustSpeedOnPlayerDistance", adjustSpeedOnPlayerDistance)(
        "agentDifficulty01", agentDifficulty01)("playerDistanceSpeedCurve", playerDistanceSpeedCurve)(
        "humanlikeBehaviour", humanlikeBehaviour)("ignorePlayerCameraOnRespawn", ignorePlayerCameraOnRespawn)(
        "mockPlayerMaxSpeedFactor", mockPlayerMaxSpeedFactor)("maximumTimeBetweenGestures", maximumTimeBetweenGestures)(
        "dogleashDuration", dogleashDuration);
}

void MLSphereAgentFollowRaceV1::OnBallSpawnpoint(Engine::Collider& collider) {
    if (environmentController && vessaTarget) {
        environmentController->OnSphereAgentSpawnpointReached(*vessaTarget, collider, isMockAgent, this);
    }
}

void MLSphereAgentFollowRaceV1::DestroyAgent() {
    Engine::Log::Info("ML Model Destroy");
    MLSphereRaceAgent::DestroyAgent();
}

// Keeps the player's last spawn point beside the agent's own; Respawn decides whether the player's
// may replace it.
void MLSphereAgentFollowRaceV1::SetCurrentSpawnPoint(const OrientedPoint& spawnPoint, bool IsPlayerSpawnPoint) {
    (IsPlayerSpawnPoint ? currentPlayerSpawnpoint : currentSpawnPoint) = spawnPoint;
}

// The episode.

void MLSphereAgentFollowRaceV1::OnEpisodeBegin() {
    ResetEnvironmentForTraining();
    // Up to 3 m are added to the lead when the speed curve is read, so that opponents side by side
    // do not all get the same speed.
    aheadOfPlayerRandomOffset = 3.0f * Engine::Random::Value();
    if (!physicalOpponent) return;
    Shared::PhysicalSphereProperties& ball = physicalOpponent->Properties();
    // Only the mock player is slowed through its ball. The others keep the full properties and are
    // paced by scaling their forward action.
    if (isMockAgent) {
        const float factor = mockPlayerMaxSpeedFactor * humanLikeSpeedScale01;
        ball.handling = GameConfig::HANDLING_MAX * factor;
        ball.maxTopSpeed = ball.topSpeed = GameConfig::TOPSPEED_MAX * factor;
    } else {
        ball.handling = GameConfig::HANDLING_MAX;
        ball.maxTopSpeed = ball.topSpeed = GameConfig::TOPSPEED_MAX;
    }
}

void MLSphereAgentFollowRaceV1::Reset() {
    currentPlayerSpawnpoint = currentSpawnPoint = startSpawnPoint;
    currentSpawnPointIndex = 0;
    ResetGuideScores();
    didReachFinish = false;
    // The respawn below counts as a fall; the plan is made after it, so that the first planned fall still comes.
    if (vessaTarget) vessaTarget->spawnPoint = currentSpawnPoint;
    // Calls the common tail and not Respawn, which could pick another place from the distance and
    // player spawn point of the race before.
    FinishRespawnSequence();
    PlanMockPlayerFalls();
    isResetting = false;
    // Respawns leave this value alone, so it builds up over a race until the reset clears it.
    difficultyReductionAccumulator01 = 0.0f;
}

// The physics step.

void MLSphereAgentFollowRaceV1::AgentFixedUpdate() {
    // Stands before the isResetting check, so a waiting ball returns to the start even during a
    // reset. The flag is cleared first, so one wait gives one respawn.
    if (isWaitingToRespawn && Now() - lastRespawntime > delayedRespawnAfter) {
        lastRespawntime = Now();
        isWaitingToRespawn = false;
        if (vessaTarget) vessaTarget->spawnPoint = startSpawnPoint;
        FinishRespawnSequence();
    }
    if (isResetting || !vessaTarget || !environmentController) return;
    // DidFall stays true while the ball is down, so the rest of the step rests until a respawn
    // clears hasFallen.
    if (DidFall()) return;
    TurnToRollingDirection(GetTransform(), *vessaTarget, lookDirection);
    if (isMockAgent) MockPlayerPlannedFall();
    const Shared::VessaTarget& ball = *vessaTarget;
    // Taken before the distance is worked out, so a ball on the ground is measured in this very
    // step. In the air both positions hold still, and a jump does not change the lead.
    if (ball.stateAir == Shared::VessaTarget::StatesAir::GROUND) {
        lastGroundedPosition = ball.position;
        playerPositionWhenLastGrounded = environmentController->GetNextPlayerPosition();
    }
    zDistanceToPlayer = lastGroundedPosition.z - playerPositionWhenLastGrounded.z;
    ReEvaluateHandlingBasedOnDistanceToPlayer(zDistanceToPlayer, false);
    ReEvaluateSpeedBasedOnDistanceToPlayer(zDistanceToPlayer, false);
    aheadOfPlayer01 = Math::Clamp01(zDistanceToPlayer / aheadRange);

    Vector3 rawGuide;
    int pathIndex = 0;
    int pointIndex = 0;
    environmentController->GetNextPointPositionAndDirection(
        ball.position, rawGuide, nextGuideDirection, nextGuideIsOnGround, pathIndex, pointIndex, isFollowingPlayer);
    if (humanlikeBehaviour) {
        // The offset grows with every step: a sequenceLateralStep of 0.02 m has moved the guide 1
        // m aside after 50 steps. That is how an opponent drifts off the road.
        lateralDelta += sequenceLateralStep;
        rawGuide += lateralDelta * UnitOrZero(Math::cross(nextGuideDirection, Math::up));
    }
    const Vector3 movement = TakeGuideAndMeasure(rawGuide);
    if (trainingMode) StepRewards(pathIndex, pointIndex, movement);
}

// Decisions.

void MLSphereAgentFollowRaceV1::OnActionReceived(const ActionBuffer& actions) {
    if (isResetting || hasFallen) return;
    const float now = Now();
    // The lower the human-like scale, the rarer the reactions. A scale of 0.6 and an accumulator
    // of 0.1 leave a gate of 0.3, so with a maximum of 2 s at least 0.6 s pass between two
    // controls. At scale 1 the gate is 0 and every decision gets through.
    const float gate = Math::Clamp01(1.0f - humanLikeSpeedScale01 - difficultyReductionAccumulator01);
    if (now < timeOnLastGesture + maximumTimeBetweenGestures * gate) return;
    timeOnLastGesture = now;
    // The mean of both scales weakens forward alone; steering keeps its full strength, so a slowed
    // opponent can still hold the road. Scales of 0.8 and 0.4 give 0.6.
    const float scale = Math::Clamp01((playerDistanceSpeedScale01 + humanLikeSpeedScale01) * 0.5f);
    const float forward = actions.continuous.size() > 0 ? actions.continuous[0] : 0.0f;
    const float right = actions.continuous.size() > 1 ? actions.continuous[1] : 0.0f;
    if (InputProcessorML) InputProcessorML->ReceiveControl(scale * forward, right);
    // Eases the scale back towards 1 as the sequence goes on. One second into a duration of 4 s
    // each accepted decision closes 0.125 of the gap, so 0.6 becomes 0.65. The test keeps the
    // division from meeting a zero duration.
    if (crazyDuration > 0.0f) {
        humanLikeSpeedScale01 += (1.0f - humanLikeSpeedScale01) *
                                 Math::Clamp01((now - choseToGoCrazyTimeLastEvaluated) / crazyDuration * 0.5f);
    }
}

void MLSphereAgentFollowRaceV1::Heuristic(ActionBuffer& actions) {
    if (isResetting || !vessaTarget) return;
    using Engine::Key;
    namespace Input = Engine::Input;
    const float v = (Input::GetKey(Key::UpArrow) || Input::GetKey(Key::W) ? 1.0f : 0.0f) -
                    (Input::GetKey(Key::DownArrow) || Input::GetKey(Key::S) ? 1.0f : 0.0f);
    const float h = (Input::GetKey(Key::RightArrow) || Input::GetKey(Key::D) ? 1.0f : 0.0f) -
                    (Input::GetKey(Key::LeftArrow) || Input::GetKey(Key::A) ? 1.0f : 0.0f);
    SteerAlongRollingDirection(vessaTarget->position, positionLastFrameUsedForInput, currentForwardDirection, v, h,
                               1.0f, actions);
}

// Pacing.

void MLSphereAgentFollowRaceV1::ReEvaluateHandlingBasedOnDistanceToPlayer(float distance, bool forced) {
    if (!humanlikeBehaviour) return;
    const float now = Now();
    // The mock player starts a plain sequence: full speed, no drift. Unforced it leaves at the
    // next check, because its timer has just been restarted.
    if (isMockAgent && (now - choseToGoCrazyTimeLastEvaluated > crazyDuration || forced)) {
        choseToGoCrazyTimeLastEvaluated = now;
        crazyDuration = static_cast<float>(Engine::Random::Range(2, 6));
        lateralDelta = 0.0f;
        humanLikeSpeedScale01 = 1.0f;
        sequenceLateralStep = 0.0f;
    }
    if (now - choseToGoCrazyTimeLastEvaluated <= crazyDuration && !forced) return;
    choseToGoCrazyTimeLastEvaluated = now;
    // At difficulty 0 a sequence lasts 2 s; higher difficulties can stretch it by several seconds.
    crazyDuration = agentDifficulty01 * static_cast<float>(Engine::Random::Range(0, 10)) + 2.0f;
    // The more reduction has built up, the less likely another drift becomes. At difficulty 0.5
    // one drift adds between 0.4 and 0.6, so after two or three the accumulator is at or near 1.
    if (shouldFall && Engine::Random::Value() > difficultyReductionAccumulator01) {
        difficultyReductionAccumulator01 =
            Math::Clamp01(difficultyReductionAccumulator01 + 0.2f + 0.4f * agentDifficulty01 +
                          0.4f * agentDifficulty01 * Engine::Random::Value());
        // The side has a size of at least 0.5, so a drift goes clearly left or right and never
        // hovers around the middle.
        const float side =
            Engine::Random::Value() < 0.5f ? Engine::Random::Range(-1.0f, -0.5f) : Engine::Random::Range(0.5f, 1.0f);
        // Up to 15 m ahead the step is 0. At 50 m it is 0.04 times the side, so 0.02 to 0.04 m per
        // physics step.
        sequenceLateralStep = std::max(distance - 15.0f, 0.0f) / 35.0f * side * 0.04f;
    } else {
        shouldFall = false;
        sequenceLateralStep = 0.0f;
    }
    // Human-like slowness applies within 20 m ahead of the player. An opponent level with the
    // player, behind or further ahead gets the full scale.
    if (!(distance > 0.0f && distance < 20.0f)) {
        humanLikeSpeedScale01 = 1.0f;
        return;
    }
    const float r = Engine::Random::Value();
    // Half of the draws give a tier from 0.8 to 1, a quarter 0.7, 15 percent 0.5 and a tenth 0.4.
    // Tier 0.5 makes f 0.15, and difficulty 0.6 then lifts the scale to 0.15 + 0.85 * 0.6 = 0.66.
    const float tier = r > 0.9f ? 0.4f : r > 0.75f ? 0.5f : r > 0.5f ? 0.7f : 0.8f + 0.2f * Engine::Random::Value();
    const float f = 0.3f * tier;
    humanLikeSpeedScale01 = f + (1.0f - f) * Math::Clamp01(agentDifficulty01);
}

void MLSphereAgentFollowRaceV1::ReEvaluateSpeedBasedOnDistanceToPlayer(float distance, bool forced) {
    if (!adjustSpeedOnPlayerDistance || !isFollowingPlayer || isMockAgent || trainingMode) return;
    const float now = Now();
    if (!forced && now - timeWhenLastEvaluatedAcceleration <= dogleashDuration) return;
    timeWhenLastEvaluatedAcceleration = now;
    // Difficulty closes the gap between the curve's value and 1: a curve value of 0.6 at
    // difficulty 0.5 gives 0.8, and at difficulty 1 the lead has no effect.
    const float a = playerDistanceSpeedCurve.Evaluate((aheadOfPlayerRandomOffset + distance) / rubberBandRange);
    playerDistanceSpeedScale01 = a + (1.0f - a) * Math::Clamp01(agentDifficulty01);
}

// Falls and respawns.

bool MLSphereAgentFollowRaceV1::DidFall() {
    if (hasFallen) return true;
    if (vessaTarget->position.y >= environmentController->GetLowestYInLevel() - fallMargin) return false;
    if (trainingMode) FallPenalty();
    // Set before the report, because a respawn during that call clears the flag again.
    hasFallen = true;
    environmentController->OnSphereAgentFall(*this);
    return true;
}

// Moves a ball more than 10 m behind the player forward along the course. When no catch-up is
// possible, a fallen ball gets the ordinary Respawn, and one still rolling is left where it is.
void MLSphereAgentFollowRaceV1::RespawnOnNextGroundedPos(bool onFall) {
    if (zDistanceToPlayer > catchUpFrom || !vessaTarget || !environmentController) {
        if (onFall) Respawn();
        return;
    }
    const Vector3 ball = vessaTarget->position;
    // A fallen ball is already below the course, so the search starts from the height where it
    // last touched ground.
    const Vector3 from(ball.x, onFall ? lastGroundedPosition.y : ball.y, ball.z);
    Vector3 place;
    Vector3 direction;
    int pathIndex = 0;
    int pointIndex = 0;
    environmentController->GetNextGroundedPointPositionAndDirection(from, place, direction, pathIndex, pointIndex,
                                                                    catchUpSkip);
    const float now = Now();
    // Within 5 s the same place is refused unless it lies at least 2 m from the last one, so a
    // ball that falls again at once does not return there in a loop. A zero position counts as no
    // answer, and the start is no step forward.
    const bool taken = (now - lastForwardRespawnTime >= catchUpInterval ||
                        Math::distance(place, lastForwardPosition) >= catchUpMinimumMove) &&
                       Math::SqrLength(place) > 0.0f && place != startSpawnPoint.position &&
                       canRespawnUnseenOnPosition(place);
    if (!taken) {
        if (onFall) Respawn();
        return;
    }
    lastForwardRespawnTime = now;
    lastForwardPosition = place;
    // Goes to the target alone; currentSpawnPoint keeps the last regular place for a later
    // Respawn. Calling Respawn here would overwrite the catch-up place.
    vessaTarget->spawnPoint = OrientedPoint(place, Math::LookRotation(direction));
    FinishRespawnSequence();
}

void MLSphereAgentFollowRaceV1::Respawn() {
    const Vector3 player = currentPlayerSpawnpoint.position;
    // The player's spawn point replaces the agent's own if it lies further along, still behind the
    // player and out of sight. With the agent's at z 100 and the player's at 180, a player at 200
    // allows the change and one at 170 does not.
    if (player != startSpawnPoint.position && Math::SqrLength(player) > 0.0f && player != currentSpawnPoint.position &&
        canRespawnUnseenOnPosition(player) && player.z > currentSpawnPoint.position.z &&
        player.z < playerPositionWhenLastGrounded.z) {
        currentSpawnPoint = currentPlayerSpawnpoint;
    }
    if (vessaTarget) {
        OrientedPoint place = currentSpawnPoint;
        if (zDistanceToPlayer < farBehind && environmentController) {
            // Far behind: the closest spawnpoint behind the ball, or where it is when there is none.
            const OrientedPoint behind = environmentController->GetSpawnpointByZ(vessaTarget->position.z, Space::World);
            if (!behind.IsNone()) place = behind;
        }
        vessaTarget->spawnPoint = place;
    }
    FinishRespawnSequence();
}

// A place counts as unseen when it lies behind the plane through the camera, at more than 90
// degrees from its view; beside the picture but in front still counts as seen. Without a camera
// the answer is no, so the ball stays with its other choices.
bool MLSphereAgentFollowRaceV1::canRespawnUnseenOnPosition(const Vector3& position) const {
    if (ignorePlayerCameraOnRespawn) return true;
    if (!vessaTarget || !vessaTarget->mainCamera) return false;
    const Engine::Transform& camera = vessaTarget->mainCamera->GetTransform();
    const Vector3 toPlace = position - camera.Position();
    if (Math::SqrLength(toPlace) <= 0.0f) return false;
    return Math::Angle(camera.Forward(), toPlace) > 90.0f;
}

// The common end of every respawn here. The target's spawnPoint must be set before the call,
// because the ball's new position and direction are read from it.
void MLSphereAgentFollowRaceV1::FinishRespawnSequence() {
    if (physicalOpponent) physicalOpponent->Respawn();
    hasFallen = false;
    const OrientedPoint spawn = vessaTarget ? vessaTarget->spawnPoint : OrientedPoint::zero;
    if (debugRespawnPositions)
        Engine::Log::Info("{} respawns at ({:.2f}, {:.2f}, {:.2f})", Object().Name(), spawn.position.x,
                          spawn.position.y, spawn.position.z);
    lastFramePosition = positionLastFrameUsedForInput = spawn.position;
    currentForwardDirection = spawn.Forward();
    // Counts every respawn, catch-ups and the one in Reset included, and not just falls.
    ++timesFallen;
    playerDistanceSpeedScale01 = 1.0f;
    sequenceLateralStep = 0.0f;
    lateralDelta = 0.0f;
    // Must be cleared before the forced evaluation below, which could otherwise start a new drift
    // at once.
    shouldFall = false;
    // Distance 0 lies outside the slowed range, so the scale comes out as 1. The gate in
    // OnActionReceived is then 0, and the decision requested below takes effect without a wait.
    ReEvaluateHandlingBasedOnDistanceToPlayer(0.0f, true);
    ReEvaluateSpeedBasedOnDistanceToPlayer(-1.0f, true);
    RequestDecision();
}

// Training.

void MLSphereAgentFollowRaceV1::StepRewards(int pathIndex, int pointIndex, const Vector3& movement) {
    PayGuideReward(pathIndex, pointIndex, movement);
    IncreaseGuideScore(pathIndex, pointIndex);
    if (isFollowingPlayer) MLTrainingRewards::PayFollow(*this, closeToPlayerScore01);
}

// The mock player.

void MLSphereAgentFollowRaceV1::MockPlayerPlannedFall() {
    // Does not count the fall itself: timesFallen rises in FinishRespawnSequence, when the ball
    // comes back.
    if (PassedPlannedFall()) environmentController->OnSphereAgentFall(*this);
}

}  // namespace Vessa::AI
