#pragma once

#include <cfloat>
#include <cstdint>
#include <vector>

#include "engine/agents/Agent.h"
#include "gameplay/opponents/learned/MLSphereAgentLinks.h"
#include "gameplay/opponents/learned/MLTrainingRewards.h"

namespace Vessa::AI {

/// The earlier learned opponent: the same 22 observations and two actions, but paced by a handicap that takes speed
/// and handling from its ball the further it leads the player, and by a fuzz that scales its actions and shifts its
/// guide point at random.
class MLSphereAgentFollowRace final : public Engine::Agents::Agent, public MLSphereAgentLinks {
public:
    void Describe(Engine::Fields& fields) override;
    void SetNetwork(Engine::Asset<Engine::Agents::Perceptron> weights);

    [[nodiscard]] bool DidReachFinish() const override { return didReachFinish; }
    void OnEnvironmentReady() override;
    void Reset() override;
    void Respawn() override;
    void SetCurrentSpawnPoint(const OrientedPoint& spawnPoint, bool /*IsPlayerSpawnPoint*/) override {
        currentSpawnPoint = spawnPoint;
    }
    void SetStartSpawnPoint(const OrientedPoint& spawnPoint) override { startSpawnPoint = spawnPoint; }
    void DestroyAgent() override;
    void SetPhysicalOpponent(Engine::Ref<PhysicalOpponent> opponent) override;
    [[nodiscard]] bool IsMockAgent() const override { return isMockAgent; }

    void OnFinish();
    /// Lowers the ball's speed and handling by its lead over the player; unless forced, at every sixth call.
    void EvaluateHandicap(float distance, bool forced);

    // Settings.
    bool trainingMode = false;
    bool isFollowingPlayer = false;
    bool endEpisodeOnFinish = true;
    bool showDebug = false;
    bool isMockAgent = false;
    float mockAgentFallChance = 0.5f;
    int timesToFallMin = 1;
    int timesToFallMax = 1;
    int allowedNumberOfTraversals = 3;
    bool setRandomSpeedOnAgent = false;
    float fuzzyInput = 0.0f;
    float slowFactor = 1.0f;
    float handicap01 = 0.5f;
    float distanceToStartHandlingDecay = -10.0f;  // m
    float maximumHandicapDistance = 70.0f;        // m
    float minimumSpeed01 = 0.72f;
    float minimumHandling01 = 0.4f;
    float minimumMaxTopSpeed01 = 0.6f;
    Engine::Asset<Engine::Agents::Perceptron> network;

    // State.
    bool isResetting = true;
    bool didReachFinish = false;
    bool hasFallen = false;
    float xValue = 1.0f;
    float yValue = 1.0f;
    float lastChangeTimestamp = 0.0f;
    float perpendicularOffsetMultiplier = 0.0f;
    int currentFrame = 0;
    Vector3 distanceToPlayer;
    Vector3 lastGroundedPosition;
    Vector3 playerPositionWhenLastGrounded;
    float aheadOfPlayer01 = 0.0f;
    Vector3 nextGuidePosition;
    Vector3 nextGuideDirection;
    bool nextGuideIsOnGround = true;
    Vector3 directionToNextGuide;
    float closeToPlayerScore01 = 0.0f;
    int currentSpawnPointIndex = 0;
    OrientedPoint currentSpawnPoint;
    OrientedPoint startSpawnPoint;
    Vector3 positionLastFrameUsedForInput;
    Vector3 currentForwardDirection = Math::forward;
    Vector3 lastFramePosition;
    Vector3 lookDirection = Math::forward;
    GuideScoreMap guideScoreMap;
    int currentGuideIndex = 0;
    int currentPathIndex = 0;
    float zToFall = FLT_MAX;
    int timesToFall = 0;
    int timesFallen = 0;

protected:
    void OnEpisodeBegin() override;
    void CollectObservations(Engine::Agents::ObservationSensor& sensor) override;
    void OnActionReceived(const Engine::Agents::ActionBuffer& actions) override;
    void Heuristic(Engine::Agents::ActionBuffer& actions) override;
    void AgentFixedUpdate() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    bool DidFall();
    /// The stand-in's fall at its planned z; true when it fell.
    bool MockPlayerPlannedFall();
    void Subscribe();
    void Unsubscribe();

    bool subscribed = false;
};

}  // namespace Vessa::AI
