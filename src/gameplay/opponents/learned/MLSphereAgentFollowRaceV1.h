#pragma once

#include "engine/animation/AnimationCurve.h"
#include "gameplay/opponents/learned/MLSphereRaceAgent.h"

namespace Vessa::AI {

/// A learned race opponent. Its network sees 22 numbers about its ball, its next guide point on the course and the
/// player, and answers the world z and x of where to push; the agent slows that push to pace itself like a person and
/// to keep near the player, and drops decisions that come too soon after a slowed one. It finds its way back after a
/// fall, or when it is left far behind, at a place the player's camera does not see.
class MLSphereAgentFollowRaceV1 final : public MLSphereRaceAgent {
public:
    void Describe(Engine::Fields& fields) override;

    // MLSphereAgentInterface
    void OnEnvironmentReady() override { Reset(); }
    void Reset() override;
    void Respawn() override;
    void SetCurrentSpawnPoint(const OrientedPoint& spawnPoint, bool IsPlayerSpawnPoint) override;
    void DestroyAgent() override;

    /// Back on the course ahead, unseen, when it is far behind the player; after a fall, its own respawn otherwise.
    void RespawnOnNextGroundedPos(bool onFall);
    void StartRespawnDelayed() { isWaitingToRespawn = true; }

    // Settings.
    /// Logs where the agent comes back after each fall.
    bool debugRespawnPositions = false;
    bool adjustSpeedOnPlayerDistance = false;
    float agentDifficulty01 = 1.0f;
    Engine::AnimationCurve playerDistanceSpeedCurve;
    bool humanlikeBehaviour = false;
    bool ignorePlayerCameraOnRespawn = false;
    float mockPlayerMaxSpeedFactor = 1.0f;
    float maximumTimeBetweenGestures = 0.7f;  // s
    float dogleashDuration = 0.1f;            // s

    // State.
    bool shouldFall = false;
    float zDistanceToPlayer = 0.0f;
    float aheadOfPlayerRandomOffset = 0.0f;
    OrientedPoint currentPlayerSpawnpoint;
    float timeOnLastGesture = 0.0f;
    float lateralDelta = 0.0f;
    float sequenceLateralStep = 0.0f;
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

    /// A decision's two actions, world z and x, through the reaction gate and the pacing to the ball.
    void OnActionReceived(const Engine::Agents::ActionBuffer& actions) override;

protected:
    void OnEpisodeBegin() override;
    void Heuristic(Engine::Agents::ActionBuffer& actions) override;
    void AgentFixedUpdate() override;
    void OnBallSpawnpoint(Engine::Collider& collider) override;

private:
    void ReEvaluateHandlingBasedOnDistanceToPlayer(float distance, bool forced);
    void ReEvaluateSpeedBasedOnDistanceToPlayer(float distance, bool forced);
    void UpdateLookRotation();
    bool DidFall();
    void MockPlayerPlannedFall();
    void StepRewards(int pathIndex, int pointIndex, const Vector3& movement);
    [[nodiscard]] bool canRespawnUnseenOnPosition(const Vector3& position) const;
    void FinishRespawnSequence();
};

}  // namespace Vessa::AI
