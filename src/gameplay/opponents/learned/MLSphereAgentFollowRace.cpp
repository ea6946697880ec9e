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

constexpr int observationCount = 22;
constexpr float fallMargin = 1.0f;   // m below the level's lowest point
constexpr int handicapEvery = 6;     // physics steps
constexpr float aheadRange = 25.0f;  // m for aheadOfPlayer01

}  // namespace

REGISTER_COMPONENT(MLSphereAgentFollowRace);

void MLSphereAgentFollowRace::Describe(Engine::Fields& fields) {
    Agent::Describe(fields);
    fields("trainingMode", trainingMode)("isFollowingPlayer", isFollowingPlayer)(
        "endEpisodeOnFinish", endEpisodeOnFinish)("showDebug", showDebug)("isMockAgent", isMockAgent)(
        "mockAgentFallChance", mockAgentFallChance)("timesToFallMin", timesToFallMin)("timesToFallMax", timesToFallMax)(
        "allowedNumberOfTraversals", allowedNumberOfTraversals)("setRandomSpeedOnAgent", setRandomSpeedOnAgent)(
        "fuzzyInput", fuzzyInput)("slowFactor", slowFactor)("handicap01", handicap01)("distanceToStartHandlingDecay",
                                                                                      distanceToStartHandlingDecay)(
        "maximumHandicapDistance", maximumHandicapDistance)("minimumSpeed01", minimumSpeed01)(
        "minimumHandling01", minimumHandling01)("minimumMaxTopSpeed01", minimumMaxTopSpeed01)("network", network);
}

void MLSphereAgentFollowRace::Awake() {
    observationSize = observationCount;
    actionSize = 2;
    SetNetwork(network);
}

void MLSphereAgentFollowRace::SetNetwork(Engine::Asset<Engine::Agents::Perceptron> weights) {
    network = std::move(weights);
    if (network && (network->Inputs() != observationCount || network->Outputs() != 2)) network = nullptr;
    if (network) {
        SetPolicy(std::make_shared<Engine::Agents::NetworkPolicy>(network));
    } else {
        SetPolicy(std::make_shared<Engine::Agents::ManualPolicy>());
    }
}

void MLSphereAgentFollowRace::SetPhysicalOpponent(Engine::Ref<PhysicalOpponent> opponent) {
    Unsubscribe();
    physicalOpponent = std::move(opponent);
    if (IsActiveAndEnabled()) Subscribe();
}

void MLSphereAgentFollowRace::OnEnable() {
    Agent::OnEnable();
    Subscribe();
}

void MLSphereAgentFollowRace::OnDisable() {
    Unsubscribe();
    Agent::OnDisable();
}

void MLSphereAgentFollowRace::Subscribe() {
    if (subscribed || !physicalOpponent) return;
    subscribed = true;
    physicalOpponent->OnFinishTriggerEnter.Add(*this, [this](Engine::Collider&) { OnFinish(); });
    physicalOpponent->OnSpawnpointTriggerEnter.Add(*this, [this](Engine::Collider& collider) {
        if (environmentController && vessaTarget) {
            environmentController->OnSphereAgentSpawnpointReached(*vessaTarget, collider, !isFollowingPlayer, nullptr);
        }
    });
}

void MLSphereAgentFollowRace::Unsubscribe() {
    if (!subscribed) return;
    subscribed = false;
    if (physicalOpponent) {
        physicalOpponent->OnFinishTriggerEnter.RemoveAll(*this);
        physicalOpponent->OnSpawnpointTriggerEnter.RemoveAll(*this);
    }
}

void MLSphereAgentFollowRace::DestroyAgent() {
    Unsubscribe();
    environmentController = nullptr;
    InputProcessorML = nullptr;
    vessaTarget = nullptr;
    isResetting = true;
    Engine::Destroy(Object());
}

void MLSphereAgentFollowRace::OnEpisodeBegin() {
    if (!trainingMode) return;
    if (environmentController) environmentController->ResetEnvironment();
    isResetting = true;
}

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

void MLSphereAgentFollowRace::Reset() {
    currentSpawnPoint = startSpawnPoint;
    currentSpawnPointIndex = currentGuideIndex = currentPathIndex = 0;
    lastChangeTimestamp = 0.0f;
    guideScoreMap.clear();
    if (environmentController) {
        for (const auto& path : environmentController->GetCameraPaths()) {
            guideScoreMap.emplace_back(path ? path->points.size() : 0, 0);
        }
    }
    didReachFinish = false;
    if (isMockAgent) {
        timesToFall = Engine::Random::Range(timesToFallMin, timesToFallMax + 1);
        timesFallen = 0;
        const float length = environmentController ? environmentController->GetLervelZLength() : 0.0f;
        zToFall = Engine::Random::Value() > mockAgentFallChance ? FLT_MAX : Engine::Random::Value() * length;
    }
    Respawn();
    isResetting = false;
}

void MLSphereAgentFollowRace::Respawn() {
    if (vessaTarget) vessaTarget->spawnPoint = currentSpawnPoint;
    if (physicalOpponent) physicalOpponent->Respawn();
    hasFallen = false;
    lastFramePosition = positionLastFrameUsedForInput = currentSpawnPoint.position;
    currentForwardDirection = currentSpawnPoint.Forward();
    EvaluateHandicap(0.0f, true);
}

bool MLSphereAgentFollowRace::DidFall() {
    if (hasFallen) return false;
    if (vessaTarget->position.y >= environmentController->GetLowestYInLevel() - fallMargin) return false;
    ++timesFallen;
    if (trainingMode) {
        MLTrainingRewards::PayFall(*this, isFollowingPlayer, lastGroundedPosition.z - playerPositionWhenLastGrounded.z,
                                   showDebug);
    }
    hasFallen = true;
    // Its own respawn: without it a fallen earlier agent would fall for ever.
    environmentController->OnSphereAgentFall(*this);
    return true;
}

bool MLSphereAgentFollowRace::MockPlayerPlannedFall() {
    if (vessaTarget->position.z <= zToFall || timesFallen >= timesToFall) return false;
    const float v = Engine::Random::Value();
    const OrientedPoint p = environmentController->GetSpawnPointByIndex(currentSpawnPointIndex);
    const float length = environmentController->GetLervelZLength();
    zToFall = p.position.z + 5.0f + (length - p.position.z) * v;
    if (showDebug) {
        Engine::Log::Info("MockFall!, zToFall:{}", zToFall);
        Engine::Log::Info("fallZPercentage:{} currentSpawnPoint.position.z:{} environmentController.LervelZLength:{}",
                          v, p.position.z, length);
    }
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
        guide += perpendicularOffsetMultiplier * Math::Normalized(Math::cross(nextGuideDirection, Math::up));
    }
    nextGuidePosition = guide;
    directionToNextGuide = nextGuidePosition - ball.position;
    const Vector3 movement = ball.position - lastFramePosition;
    lastFramePosition = ball.position;
    distanceToPlayer = environmentController->GetNextPlayerPosition() - ball.position;
    closeToPlayerScore01 = 1.0f - std::min(1.0f, Math::SqrLength(distanceToPlayer) * 0.25f / 10.0f);
    // The grounded positions of the step before: they are updated last.
    const float ahead = lastGroundedPosition.z - playerPositionWhenLastGrounded.z;
    EvaluateHandicap(ahead, false);
    aheadOfPlayer01 = Math::Clamp01(ahead / aheadRange);
    // Outside training a reward pays nobody, and a point past a path's end would only log at every step.
    if (trainingMode) {
        float reward = MLTrainingRewards::GuideReward(
            movement, directionToNextGuide,
            MLTrainingRewards::ScoreForGuideIndex01(guideScoreMap, allowedNumberOfTraversals, pathIndex, pointIndex));
        if (isFollowingPlayer) reward *= closeToPlayerScore01;
        AddReward(reward);
    }
    MLTrainingRewards::IncreaseGuideScore(guideScoreMap, currentPathIndex, currentGuideIndex, pathIndex, pointIndex);
    if (trainingMode && isFollowingPlayer) MLTrainingRewards::PayFollow(*this, closeToPlayerScore01);
    if (!ball.isJumping) {
        lastGroundedPosition = ball.position;
        playerPositionWhenLastGrounded = environmentController->GetNextPlayerPosition();
    }
}

void MLSphereAgentFollowRace::EvaluateHandicap(float distance, bool forced) {
    if (!isFollowingPlayer || trainingMode || isMockAgent || !physicalOpponent) return;
    if (!forced) {
        if (currentFrame < handicapEvery - 1) {
            ++currentFrame;
            return;
        }
        currentFrame = 0;
    }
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

void MLSphereAgentFollowRace::LateUpdate() {
    if (!isResetting && !hasFallen && vessaTarget) GetTransform().SetPosition(vessaTarget->position);
}

void MLSphereAgentFollowRace::CollectObservations(Engine::Agents::ObservationSensor& sensor) {
    AddRaceObservations(
        sensor, vessaTarget.Get(), isResetting || didReachFinish || Math::SqrLength(nextGuidePosition) < 1e-10f,
        {closeToPlayerScore01, aheadOfPlayer01, nextGuideIsOnGround, directionToNextGuide, nextGuideDirection});
}

void MLSphereAgentFollowRace::OnActionReceived(const Engine::Agents::ActionBuffer& actions) {
    if (isResetting || hasFallen) return;
    float forward = actions.continuous.size() > 0 ? actions.continuous[0] : 0.0f;
    float right = actions.continuous.size() > 1 ? actions.continuous[1] : 0.0f;
    if (fuzzyInput != 0.0f) {
        const float now = Engine::Time::Now();
        if (lastChangeTimestamp < now) {
            xValue = Engine::Random::Value();
            yValue = 0.5f + 0.5f * Engine::Random::Value();
            perpendicularOffsetMultiplier = fuzzyInput * (1.0f - 2.0f * Engine::Random::Value());
            // The next draw counts from now, so that a long race does not draw again at every decision.
            lastChangeTimestamp = now + 2.0f * Engine::Random::Value();
        }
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
    const float v = (Input::GetKey(Key::UpArrow) ? 1.0f : 0.0f) - (Input::GetKey(Key::DownArrow) ? 1.0f : 0.0f);
    const float h = (Input::GetKey(Key::RightArrow) ? 1.0f : 0.0f) - (Input::GetKey(Key::LeftArrow) ? 1.0f : 0.0f);
    SteerAlongRollingDirection(vessaTarget->position, positionLastFrameUsedForInput, currentForwardDirection, v, h,
                               slowFactor, actions);
}

void MLSphereAgentFollowRace::OnFinish() {
    if (isResetting) return;
    if (trainingMode) AddReward(isFollowingPlayer ? 20.0f * closeToPlayerScore01 : 20.0f);
    isResetting = didReachFinish = true;
    if (physicalOpponent) physicalOpponent->SetActive(false);
    if (environmentController && vessaTarget) environmentController->OnSphereAgentFinished(*vessaTarget, isMockAgent);
    if (endEpisodeOnFinish) EndEpisode();
}

}  // namespace Vessa::AI
