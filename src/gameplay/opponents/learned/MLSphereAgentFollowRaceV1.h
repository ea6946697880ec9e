#pragma once

#include <cfloat>
#include <cstdint>
#include <vector>

#include "engine/agents/Agent.h"
#include "engine/animation/AnimationCurve.h"
#include "gameplay/opponents/learned/MLSphereAgentLinks.h"
#include "gameplay/opponents/learned/MLTrainingRewards.h"

namespace Vessa::AI {

/// A learned race opponent. Its network sees 22 numbers about its ball, its next guide point on the course and the
/// player, and answers the world z and x of where to push; the agent slows that push to pace itself like a person and
/// to keep near the player, and drops decisions that come too soon after a slowed one. It finds its way back after a
/// fall, or when it is left far behind, at a place the player's camera does not see.
class MLSphereAgentFollowRaceV1 final : public Engine::Agents::Agent, public MLSphereAgentLinks {
public:
    static constexpr int observationCount = 22;

    void Describe(Engine::Fields& fields) override;
    /// Drives by these weights from now on; they must take 22 numbers and give 2.
    void SetNetwork(Engine::Asset<Engine::Agents::Perceptron> weights);

    // MLSphereAgentInterface
    [[nodiscard]] bool DidReachFinish() const override { return didReachFinish; }
    void OnEnvironmentReady() override { Reset(); }
    void Reset() override;
    void Respawn() override;
    void SetCurrentSpawnPoint(const OrientedPoint& spawnPoint, bool IsPlayerSpawnPoint) override;
    void SetStartSpawnPoint(const OrientedPoint& spawnPoint) override { startSpawnPoint = spawnPoint; }
    void DestroyAgent() override;
    void SetPhysicalOpponent(Engine::Ref<PhysicalOpponent> opponent) override;
    [[nodiscard]] bool IsMockAgent() const override { return isMockAgent; }

    /// Back on the course ahead, unseen, when it is far behind the player; after a fall, its own respawn otherwise.
    void RespawnOnNextGroundedPos(bool onFall);
    void StartRespawnDelayed() { isWaitingToRespawn = true; }
    void OnFinish();

    /// The share a guide point still pays: all at its first visit, nothing after `allowedNumberOfTraversals`.
    float ScoreForGuideIndex01(int pathIndex, int guideIndex);
    void IncreaseGuideScore(int pathIndex, int guideIndex);

    // Settings.
    bool trainingMode = false;
    bool isFollowingPlayer = false;
    bool endEpisodeOnFinish = true;
    bool showDebug = false;
    /// Logs where the agent comes back after each fall.
    bool debugRespawnPositions = false;
    bool adjustSpeedOnPlayerDistance = false;
    float agentDifficulty01 = 1.0f;
    Engine::AnimationCurve playerDistanceSpeedCurve;
    bool humanlikeBehaviour = false;
    bool ignorePlayerCameraOnRespawn = false;
    bool isMockAgent = false;
    float mockPlayerMaxSpeedFactor = 1.0f;
    float mockAgentFallChance = 0.5f;
    int timesToFallMin = 1;
    int timesToFallMax = 1;
    float maximumTimeBetweenGestures = 0.7f;  // s
    float dogleashDuration = 0.1f;            // s
    int allowedNumberOfTraversals = 3;
    /// The trained network; without one the keys steer.
    Engine::Asset<Engine::Agents::Perceptron> network;

    // State.
    bool shouldFall = false;
    bool isResetting = true;
    bool didReachFinish = false;
    bool hasFallen = false;
    Vector3 distanceToPlayer;
    Vector3 lastGroundedPosition;
    Vector3 playerPositionWhenLastGrounded;
    float zDistanceToPlayer = 0.0f;
    float aheadOfPlayer01 = 0.0f;
    float aheadOfPlayerRandomOffset = 0.0f;
    Vector3 nextGuidePosition;
    Vector3 nextGuideDirection;
    bool nextGuideIsOnGround = true;
    Vector3 directionToNextGuide;
    float closeToPlayerScore01 = 0.0f;
    int currentSpawnPointIndex = 0;
    OrientedPoint currentSpawnPoint;
    OrientedPoint currentPlayerSpawnpoint;
    OrientedPoint startSpawnPoint;
    Vector3 positionLastFrameUsedForInput;
    Vector3 currentForwardDirection = Math::forward;
    float timeOnLastGesture = 0.0f;
    Vector3 lastFramePosition;
    float lateralDelta = 0.0f;
    float sequenceLateralStep = 0.0f;
    Vector3 lookDirection = Math::forward;
    float choseToGoCrazyTimeLastEvaluated = -FLT_MAX;
    float crazyDuration = -FLT_MAX;
    float humanLikeSpeedScale01 = 1.0f;
    float difficultyReductionAccumulator01 = 0.0f;
    float timeWhenLastEvaluatedAcceleration = 0.0f;
    float playerDistanceSpeedScale01 = 1.0f;
    float lastForwardRespawnTime = 0.0f;
    Vector3 lastForwardPosition;
    bool isWaitingToRespawn = false;
    float lastRespawntime = -FLT_MAX;
    GuideScoreMap guideScoreMap;
    int currentGuideIndex = 0;
    int currentPathIndex = 0;
    float zToFall = FLT_MAX;
    int timesToFall = 0;
    int timesFallen = 0;

    /// A decision's two actions, world z and x, through the reaction gate and the pacing to the ball.
    void OnActionReceived(const Engine::Agents::ActionBuffer& actions) override;

protected:
    void OnEpisodeBegin() override;
    void CollectObservations(Engine::Agents::ObservationSensor& sensor) override;
    void Heuristic(Engine::Agents::ActionBuffer& actions) override;
    void AgentFixedUpdate() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void ReEvaluateHandlingBasedOnDistanceToPlayer(float distance, bool forced);
    void ReEvaluateSpeedBasedOnDistanceToPlayer(float distance, bool forced);
    void UpdateLookRotation();
    bool DidFall();
    void MockPlayerPlannedFall();
    void PlanMockPlayerFalls();
    void StepRewards(int pathIndex, int pointIndex, const Vector3& movement);
    void FallPenalty();
    [[nodiscard]] bool canRespawnUnseenOnPosition(const Vector3& position) const;
    void FinishRespawnSequence();
    void Subscribe();
    void Unsubscribe();
    void OnBallSpawnpoint(Engine::Collider& collider);

    bool subscribed = false;
};

}  // namespace Vessa::AI
