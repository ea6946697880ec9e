#pragma once

#include <cfloat>
#include <utility>

#include "engine/agents/Agent.h"
#include "engine/core/Ref.h"
#include "gameplay/opponents/learned/MLSphereAgentInterface.h"
#include "gameplay/opponents/learned/MLTrainingRewards.h"

namespace Engine {
class Collider;
}

namespace Vessa::AI {

/// What both learned race agents share: the objects their environment hands them, their network of 22 observations
/// and two actions, the triggers of their ball, their sight of the guide point and the player, the training visit
/// counts and the mock player's planned falls. How each paces itself and comes back after a fall is its own.
class MLSphereRaceAgent : public Engine::Agents::Agent, public MLSphereAgentInterface {
public:
    static constexpr int observationCount = 22;

    void Describe(Engine::Fields& fields) override;
    /// Drives by these weights from now on; they must take 22 numbers and give 2, else the keys steer.
    void SetNetwork(Engine::Asset<Engine::Agents::Perceptron> weights);

    // MLSphereAgentInterface
    [[nodiscard]] bool DidReachFinish() const override { return didReachFinish; }
    void SetStartSpawnPoint(const OrientedPoint& spawnPoint) override { startSpawnPoint = spawnPoint; }
    void DestroyAgent() override;
    void SetPhysicalOpponent(Engine::Ref<PhysicalOpponent> opponent) override;
    [[nodiscard]] bool IsMockAgent() const override { return isMockAgent; }
    [[nodiscard]] Engine::Ref<Shared::VessaTarget> GetVessaTarget() const override { return vessaTarget; }
    void SetVessaTarget(Engine::Ref<Shared::VessaTarget> target) override { vessaTarget = std::move(target); }
    [[nodiscard]] Engine::Ref<AIInputProcessorML> GetInputProcessor() const override { return InputProcessorML; }
    void SetInputProcessor(Engine::Ref<AIInputProcessorML> processor) override {
        InputProcessorML = std::move(processor);
    }
    [[nodiscard]] Engine::Ref<PhysicalOpponent> GetPhysicalOpponent() const override { return physicalOpponent; }
    [[nodiscard]] Engine::Ref<MLEnvironmentControllerAbstract> GetEnvironmentController() const override {
        return environmentController;
    }
    void SetEnvironmentController(Engine::Ref<MLEnvironmentControllerAbstract> environment) override {
        environmentController = std::move(environment);
    }

    void OnFinish();

    /// The share a guide point still pays: all at its first visit, nothing after `allowedNumberOfTraversals`.
    float ScoreForGuideIndex01(int pathIndex, int guideIndex);
    void IncreaseGuideScore(int pathIndex, int guideIndex);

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
    /// The trained network; without one the keys steer.
    Engine::Asset<Engine::Agents::Perceptron> network;

    // Links.
    Engine::Ref<MLEnvironmentControllerAbstract> environmentController;
    Engine::Ref<AIInputProcessorML> InputProcessorML;
    Engine::Ref<Shared::VessaTarget> vessaTarget;
    Engine::Ref<PhysicalOpponent> physicalOpponent;

    // State.
    bool isResetting = true;
    bool didReachFinish = false;
    bool hasFallen = false;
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
    void CollectObservations(Engine::Agents::ObservationSensor& sensor) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    /// The ball rolled through a spawnpoint's trigger.
    virtual void OnBallSpawnpoint(Engine::Collider& collider) = 0;

    /// In training, a new episode starts from a fresh environment.
    void ResetEnvironmentForTraining();
    /// The visit counts back to nothing: one array per camera path of the environment.
    void ResetGuideScores();
    /// Steers for `guide` from now on and measures this step's movement and the distance to the player; answers the
    /// movement.
    Vector3 TakeGuideAndMeasure(const Vector3& guide);
    /// The step's reward for moving towards the guide point, by what the point still pays; near the player only,
    /// when following one.
    void PayGuideReward(int pathIndex, int pointIndex, const Vector3& movement);
    void FallPenalty();

    /// How often the mock player is to fall, and at which z first.
    void PlanMockPlayerFalls();
    /// True when the mock player's ball has passed its planned fall and falls are still to come; the next is planned.
    bool PassedPlannedFall();

private:
    void Subscribe();
    void Unsubscribe();

    bool subscribed = false;
};

}  // namespace Vessa::AI
