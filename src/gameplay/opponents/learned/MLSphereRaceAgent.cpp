/*
 * Base behaviour shared by the learned race agents: it picks the policy that drives them, listens
 * to the ball's finish and spawnpoint triggers, and keeps the measurements that observations and
 * rewards are built from. TakeGuideAndMeasure refreshes the guide, player and movement values,
 * which CollectObservations and PayGuideReward then read, so it has to run first in a step. The
 * isResetting flag ties the parts together: while it is set, finishes are ignored and the object
 * stops following its ball. Trigger handlers exist only between Subscribe and Unsubscribe, which
 * follow enabling, disabling and a change of opponent.
 */
#include "gameplay/opponents/learned/MLSphereRaceAgent.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "foundation/ball/VessaTarget.h"
#include "gameplay/opponents/PhysicalOpponent.h"
#include "gameplay/opponents/learned/MLAgentLook.h"
#include "gameplay/opponents/learned/MLEnvironmentControllerAbstract.h"

namespace Vessa::AI {

void MLSphereRaceAgent::Describe(Engine::Fields& fields) {
    Agent::Describe(fields);
    fields("trainingMode", trainingMode)("isFollowingPlayer", isFollowingPlayer)(
        "endEpisodeOnFinish", endEpisodeOnFinish)("showDebug", showDebug)("isMockAgent", isMockAgent)(
        "mockAgentFallChance", mockAgentFallChance)("timesToFallMin", timesToFallMin)("timesToFallMax", timesToFallMax)(
        "allowedNumberOfTraversals", allowedNumberOfTraversals)("network", network);
}

void MLSphereRaceAgent::Awake() {
    observationSize = observationCount;
    actionSize = 2;
    SetNetwork(network);
}

void MLSphereRaceAgent::SetNetwork(Engine::Asset<Engine::Agents::Perceptron> weights) {
    network = std::move(weights);
    // A network of the wrong shape is dropped here, so the choice below falls through to the
    // manual policy just as it does for no network at all.
    if (network && (network->Inputs() != observationCount || network->Outputs() != 2)) {
        Engine::Log::Error("{}: the network takes {} numbers and gives {}, not 22 and 2", Object().Name(),
                           network->Inputs(), network->Outputs());
        network = nullptr;
    }
    if (network) {
        SetPolicy(std::make_shared<Engine::Agents::NetworkPolicy>(network));
    } else {
        SetPolicy(std::make_shared<Engine::Agents::ManualPolicy>());
    }
}

// The ball's triggers.

void MLSphereRaceAgent::SetPhysicalOpponent(Engine::Ref<PhysicalOpponent> opponent) {
    // Must come before the swap, because Unsubscribe removes the handlers from whichever opponent
    // the field holds. A disabled agent stays unsubscribed until OnEnable.
    Unsubscribe();
    physicalOpponent = std::move(opponent);
    if (IsActiveAndEnabled()) Subscribe();
}

void MLSphereRaceAgent::OnEnable() {
    Agent::OnEnable();
    Subscribe();
}

void MLSphereRaceAgent::OnDisable() {
    Unsubscribe();
    Agent::OnDisable();
}

void MLSphereRaceAgent::Subscribe() {
    // Both OnEnable and SetPhysicalOpponent lead here, and the flag keeps the handlers from being
    // added twice. With no opponent yet it stays false, so setting one later still subscribes.
    if (subscribed || !physicalOpponent) return;
    subscribed = true;
    physicalOpponent->OnFinishTriggerEnter.Add(*this, [this](Engine::Collider&) { OnFinish(); });
    physicalOpponent->OnSpawnpointTriggerEnter.Add(*this,
                                                   [this](Engine::Collider& collider) { OnBallSpawnpoint(collider); });
}

void MLSphereRaceAgent::Unsubscribe() {
    if (!subscribed) return;
    subscribed = false;
    if (physicalOpponent) {
        physicalOpponent->OnFinishTriggerEnter.RemoveAll(*this);
        physicalOpponent->OnSpawnpointTriggerEnter.RemoveAll(*this);
    }
}

void MLSphereRaceAgent::DestroyAgent() {
    Unsubscribe();
    environmentController = nullptr;
    InputProcessorML = nullptr;
    vessaTarget = nullptr;
    // With the flag set, a late finish returns at once and LateUpdate leaves the released ball
    // alone.
    isResetting = true;
    Engine::Destroy(Object());
}

void MLSphereRaceAgent::OnFinish() {
    // Setting isResetting below makes a second finish trigger return here, so the reward and the
    // environment's notice come once until the flag is cleared.
    if (isResetting) return;
    if (trainingMode) AddReward(isFollowingPlayer ? 20.0f * closeToPlayerScore01 : 20.0f);
    isResetting = didReachFinish = true;
    if (physicalOpponent) physicalOpponent->SetActive(false);
    if (environmentController && vessaTarget) environmentController->OnSphereAgentFinished(*vessaTarget, isMockAgent);
    if (endEpisodeOnFinish) EndEpisode();
}

// The episode and the physics step.

void MLSphereRaceAgent::ResetEnvironmentForTraining() {
    if (!trainingMode) return;
    if (environmentController) environmentController->ResetEnvironment();
    // Set after the environment's reset, so it holds on return whatever that call did to it.
    isResetting = true;
}

void MLSphereRaceAgent::ResetGuideScores() {
    currentGuideIndex = currentPathIndex = 0;
    guideScoreMap.clear();
    if (!environmentController) return;
    for (const auto& path : environmentController->GetCameraPaths()) {
        // A null path still gets an empty array, which keeps the map's indices equal to the camera
        // path indices.
        guideScoreMap.emplace_back(path ? path->points.size() : 0, 0);
    }
}

// Needs both the ball and the environment to be set. Movement is measured from the previous call,
// so a second call in the same step would answer zero for a ball that has not moved.
Vector3 MLSphereRaceAgent::TakeGuideAndMeasure(const Vector3& guide) {
    const Vector3 ball = vessaTarget->position;
    nextGuidePosition = guide;
    directionToNextGuide = nextGuidePosition - ball;
    const Vector3 movement = ball - lastFramePosition;
    lastFramePosition = ball;
    distanceToPlayer = environmentController->GetNextPlayerPosition() - ball;
    // Falls with the squared distance: 2 m away gives 1 - 4 * 0.25 / 10 = 0.9, and from about 6.3
    // m (40 m²) on it is 0.
    closeToPlayerScore01 = 1.0f - std::min(1.0f, Math::SqrLength(distanceToPlayer) * 0.25f / 10.0f);
    return movement;
}

void MLSphereRaceAgent::LateUpdate() {
    if (!isResetting && !hasFallen && vessaTarget) GetTransform().SetPosition(vessaTarget->position);
}

void MLSphereRaceAgent::CollectObservations(Engine::Agents::ObservationSensor& sensor) {
    AddRaceObservations(
        sensor, vessaTarget.Get(), isResetting || didReachFinish || Math::SqrLength(nextGuidePosition) < 1e-10f,
        {closeToPlayerScore01, aheadOfPlayer01, nextGuideIsOnGround, directionToNextGuide, nextGuideDirection});
}

// Training.

float MLSphereRaceAgent::ScoreForGuideIndex01(int pathIndex, int guideIndex) {
    return MLTrainingRewards::ScoreForGuideIndex01(guideScoreMap, allowedNumberOfTraversals, pathIndex, guideIndex);
}

void MLSphereRaceAgent::IncreaseGuideScore(int pathIndex, int guideIndex) {
    MLTrainingRewards::IncreaseGuideScore(guideScoreMap, currentPathIndex, currentGuideIndex, pathIndex, guideIndex);
}

void MLSphereRaceAgent::PayGuideReward(int pathIndex, int pointIndex, const Vector3& movement) {
    float reward =
        MLTrainingRewards::GuideReward(movement, directionToNextGuide, ScoreForGuideIndex01(pathIndex, pointIndex));
    // Scales losses too: moving away from the guide point gives a negative reward, which also
    // shrinks with distance from the player.
    if (isFollowingPlayer) reward *= closeToPlayerScore01;
    AddReward(reward);
}

void MLSphereRaceAgent::FallPenalty() {
    // The lead is taken along z between the two positions stored at the last grounded moment, not
    // where the ball is now; positive means the agent was ahead.
    MLTrainingRewards::PayFall(*this, isFollowingPlayer, lastGroundedPosition.z - playerPositionWhenLastGrounded.z,
                               showDebug);
}

// The mock player.

void MLSphereRaceAgent::PlanMockPlayerFalls() {
    if (!isMockAgent) return;
    timesToFall = Engine::Random::Range(timesToFallMin, timesToFallMax + 1);
    timesFallen = 0;
    const float length = environmentController ? environmentController->GetLervelZLength() : 0.0f;
    // A draw above the chance puts the fall at FLT_MAX, which no ball passes. Otherwise a second
    // draw places it along the level: 0.4 on a length of 300 gives z 120.
    zToFall = Engine::Random::Value() > mockAgentFallChance ? FLT_MAX : Engine::Random::Value() * length;
    if (showDebug) Engine::Log::Info("timesToFall:{} zToFall:{}", timesToFall, zToFall);
}

bool MLSphereRaceAgent::PassedPlannedFall() {
    if (vessaTarget->position.z <= zToFall || timesFallen >= timesToFall) return false;
    const float v = Engine::Random::Value();
    const OrientedPoint p = environmentController->GetSpawnPointByIndex(currentSpawnPointIndex);
    const float length = environmentController->GetLervelZLength();
    // The next fall lies at least 5 m past the current spawn point, so a ball put back there does
    // not trigger it at once. With the spawn at z 100, length 300 and v 0.5 it is 100 + 5 + 100 =
    // 205.
    zToFall = p.position.z + 5.0f + (length - p.position.z) * v;
    if (showDebug) {
        Engine::Log::Info("MockFall!, zToFall:{}", zToFall);
        Engine::Log::Info("fallZPercentage:{} currentSpawnPoint.position.z:{} environmentController.LervelZLength:{}",
                          v, p.position.z, length);
    }
    return true;
}

}  // namespace Vessa::AI
