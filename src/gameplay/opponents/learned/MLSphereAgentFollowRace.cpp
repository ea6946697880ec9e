/*
 * Drives the earlier learned opponent. Each physics step checks for falls, fetches the guide
 * point, and paces the ball by its lead over the player; decisions arrive separately in
 * OnActionReceived, which alters them by fuzz or slowFactor and passes them to the input
 * processor. The two meet in shared state: a decision draws the sideways offset that the next
 * steps add to the guide, and hasFallen, set in a step, blocks decisions until Respawn clears it.
 */
#include "gameplay/opponents/learned/MLSphereAgentFollowRace.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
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

constexpr float fallMargin = 1.0f;   // m below the level's lowest point
constexpr int handicapEvery = 6;     // physics steps
constexpr float aheadRange = 25.0f;  // m for aheadOfPlayer01

}  // namespace

REGISTER_COMPONENT(MLSphereAgentFollowRace);

void MLSphereAgentFollowRace::Describe(Engine::Fields& fields) {
    MLSphereRaceAgent::Describe(fields);
    fields("setRandomSpeedOnAgent", setRandomSpeedOnAgent)("fuzzyInput", fuzzyInput)("slowFactor", slowFactor)(
        "handicap01", handicap01)("distanceToStartHandlingDecay", distanceToStartHandlingDecay)(
        "maximumHandicapDistance", maximumHandicapDistance)("minimumSpeed01", minimumSpeed01)(
        "minimumHandling01", minimumHandling01)("minimumMaxTopSpeed01", minimumMaxTopSpeed01);
}

void MLSphereAgentFollowRace::OnBallSpawnpoint(Engine::Collider& collider) {
    if (environmentController && vessaTarget) {
        // Null stands in for the agent, since that parameter takes a V1 agent and this is none.
        environmentController->OnSphereAgentSpawnpointReached(*vessaTarget, collider, !isFollowingPlayer, nullptr);
    }
}

void MLSphereAgentFollowRace::OnEpisodeBegin() {
    ResetEnvironmentForTraining();
}

// Reset comes last and ends in a forced EvaluateHandicap, which writes the same three properties.
// The multiplier therefore lasts where the handicap does not apply: in training, for the mock
// player and for an agent that does not follow the player.
void MLSphereAgentFollowRace::OnEnvironmentReady() {
    const float multiplier = setRandomSpeedOnAgent ? Engine::Random::Range(0.87f, 1.0f) : slowFactor;
    if (showDebug) Engine::Log::Info("speedMultiplier:{}", multiplier);
    if (physicalOpponent) {
        auto& ball = physicalOpponent->Properties();
        ball.maxTopSpeed = ball.topSpeed = multiplier * GameConfig::TOPSPEED_MAX;
        ball.handling = multiplier * GameConfig::HANDLING_MAX;
    }
    Reset();
}

// The spawn point is set first because Respawn reads it, and isResetting falls last, so that steps
// and decisions stay off until all is in place. With the timestamp at 0 the next fuzzy decision
// draws new values.
void MLSphereAgentFollowRace::Reset() {
    currentSpawnPoint = startSpawnPoint;
    currentSpawnPointIndex = 0;
    lastChangeTimestamp = 0.0f;
    ResetGuideScores();
    didReachFinish = false;
    PlanMockPlayerFalls();
    Respawn();
    isResetting = false;
}

void MLSphereAgentFollowRace::Respawn() {
    // The target needs its spawn point before the ball respawns. The remembered positions and
    // direction move along with it, so that nothing is compared with the place of the fall.
    if (vessaTarget) vessaTarget->spawnPoint = currentSpawnPoint;
    if (physicalOpponent) physicalOpponent->Respawn();
    hasFallen = false;
    lastFramePosition = positionLastFrameUsedForInput = currentSpawnPoint.position;
    currentForwardDirection = currentSpawnPoint.Forward();
    EvaluateHandicap(0.0f, true);
}

// Reports a fall once: while hasFallen is set it returns false. The flag goes up before the
// report, because a respawn during that call clears it; set afterwards, it would stay up and block
// the decisions.
bool MLSphereAgentFollowRace::DidFall() {
    if (hasFallen) return false;
    if (vessaTarget->position.y >= environmentController->GetLowestYInLevel() - fallMargin) return false;
    ++timesFallen;
    if (trainingMode) FallPenalty();
    hasFallen = true;
    // Its own respawn: without it a fallen earlier agent would fall for ever.
    environmentController->OnSphereAgentFall(*this);
    return true;
}

bool MLSphereAgentFollowRace::MockPlayerPlannedFall() {
    if (!PassedPlannedFall()) return false;
    hasFallen = true;
    ++timesFallen;
    environmentController->OnSphereAgentFall(*this);
    return true;
}

void MLSphereAgentFollowRace::AgentFixedUpdate() {
    if (isResetting || !vessaTarget || !environmentController) return;
    if (DidFall()) return;
    TurnToRollingDirection(GetTransform(), *vessaTarget, lookDirection);
    if (isMockAgent && MockPlayerPlannedFall()) return;
    const Shared::VessaTarget& ball = *vessaTarget;
    Vector3 guide;
    int pathIndex = 0;
    int pointIndex = 0;
    environmentController->GetNextPointPositionAndDirection(
        ball.position, guide, nextGuideDirection, nextGuideIsOnGround, pathIndex, pointIndex, isFollowingPlayer);
    // A fixed offset across the road, drawn with the fuzz.
    if (fuzzyInput > 0.0f) {
        // The cross product with up lies level and at right angles to the guide's direction. For a
        // direction along +z and a multiplier of 0.3 the guide moves 0.3 m towards -x.
        guide += perpendicularOffsetMultiplier * Math::Normalized(Math::cross(nextGuideDirection, Math::up));
    }
    const Vector3 movement = TakeGuideAndMeasure(guide);
    // The grounded positions of the step before: they are updated last.
    const float ahead = lastGroundedPosition.z - playerPositionWhenLastGrounded.z;
    EvaluateHandicap(ahead, false);
    // A lead of 10 m gives 0.4, 25 m or more gives 1, and being behind gives 0.
    aheadOfPlayer01 = Math::Clamp01(ahead / aheadRange);
    // Outside training a reward pays nobody, and a point past a path's end would only log at every step.
    if (trainingMode) PayGuideReward(pathIndex, pointIndex, movement);
    IncreaseGuideScore(pathIndex, pointIndex);
    if (trainingMode && isFollowingPlayer) MLTrainingRewards::PayFollow(*this, closeToPlayerScore01);
    // Both positions are taken at the same moment, so the lead compares like with like. During a
    // jump both stay as they were, and the lead with them.
    if (!ball.isJumping) {
        lastGroundedPosition = ball.position;
        playerPositionWhenLastGrounded = environmentController->GetNextPlayerPosition();
    }
}

void MLSphereAgentFollowRace::EvaluateHandicap(float distance, bool forced) {
    if (!isFollowingPlayer || trainingMode || isMockAgent || !physicalOpponent) return;
    if (!forced) {
        // Five unforced calls only count and the sixth evaluates. A forced call leaves the counter
        // alone.
        if (currentFrame < handicapEvery - 1) {
            ++currentFrame;
            return;
        }
        currentFrame = 0;
    }
    // With the default settings the decay starts 10 m behind the player. At 30 m ahead a = 40 / 80
    // = 0.5 and h = 0.5 * 0.5 = 0.25, so handling falls to 0.85 of its maximum, maxTopSpeed to 0.9
    // and topSpeed to 0.93.
    const float a = distance <= distanceToStartHandlingDecay
                        ? 0.0f
                        : Math::Clamp01((distance - distanceToStartHandlingDecay) /
                                        (maximumHandicapDistance - distanceToStartHandlingDecay));
    const float h = Math::Clamp01(a * handicap01);
    const float H = GameConfig::HANDLING_MAX;
    const float T = GameConfig::TOPSPEED_MAX;
    auto& ball = physicalOpponent->Properties();
    ball.handling = H + (H * minimumHandling01 - H) * h;
    ball.maxTopSpeed = T + (T * minimumMaxTopSpeed01 - T) * h;
    ball.topSpeed = T + (T * minimumSpeed01 - T) * h;
}

void MLSphereAgentFollowRace::OnActionReceived(const Engine::Agents::ActionBuffer& actions) {
    if (isResetting || hasFallen) return;
    float forward = actions.continuous.size() > 0 ? actions.continuous[0] : 0.0f;
    float right = actions.continuous.size() > 1 ? actions.continuous[1] : 0.0f;
    if (fuzzyInput != 0.0f) {
        const float now = Engine::Time::Now();
        // One draw holds for up to two seconds, so the deviation looks steady and does not jitter.
        // Forward gets a factor from 0 to 1, right one from 0.5 to 1, and the offset lies within
        // fuzzyInput to either side.
        if (lastChangeTimestamp < now) {
            xValue = Engine::Random::Value();
            yValue = 0.5f + 0.5f * Engine::Random::Value();
            perpendicularOffsetMultiplier = fuzzyInput * (1.0f - 2.0f * Engine::Random::Value());
            // The next draw counts from now, so that a long race does not draw again at every decision.
            lastChangeTimestamp = now + 2.0f * Engine::Random::Value();
        }
        // Fuzz blends from the plain action to the scaled one: forward 1 with xValue 0.4 and fuzz
        // 0.5 gives 0.7. Both factors lie between 0 and 1, so an action shrinks but keeps its
        // sign.
        const float fuzz = Math::Clamp01(fuzzyInput);
        forward = forward + (forward * xValue - forward) * fuzz;
        right = right + (right * yValue - right) * fuzz;
    } else if (isMockAgent) {
        forward *= slowFactor;
        right *= slowFactor;
    }
    if (InputProcessorML) InputProcessorML->ReceiveControl(forward, right);
}

void MLSphereAgentFollowRace::Heuristic(Engine::Agents::ActionBuffer& actions) {
    if (isResetting || !vessaTarget) return;
    using Engine::Key;
    namespace Input = Engine::Input;
    // Opposite keys held together cancel out to 0.
    const float v = (Input::GetKey(Key::UpArrow) ? 1.0f : 0.0f) - (Input::GetKey(Key::DownArrow) ? 1.0f : 0.0f);
    const float h = (Input::GetKey(Key::RightArrow) ? 1.0f : 0.0f) - (Input::GetKey(Key::LeftArrow) ? 1.0f : 0.0f);
    SteerAlongRollingDirection(vessaTarget->position, positionLastFrameUsedForInput, currentForwardDirection, v, h,
                               slowFactor, actions);
}

}  // namespace Vessa::AI
