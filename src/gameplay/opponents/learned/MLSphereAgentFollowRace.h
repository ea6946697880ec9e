#pragma once

#include "gameplay/opponents/learned/MLSphereRaceAgent.h"

namespace Vessa::AI {

/// The earlier learned opponent: the same 22 observations and two actions, but paced by a handicap that takes speed
/// and handling from its ball the further it leads the player, and by a fuzz that scales its actions and shifts its
/// guide point at random.
class MLSphereAgentFollowRace final : public MLSphereRaceAgent {
public:
    void Describe(Engine::Fields& fields) override;

    void OnEnvironmentReady() override;
    void Reset() override;
    void Respawn() override;
    void SetCurrentSpawnPoint(const OrientedPoint& spawnPoint, bool /*IsPlayerSpawnPoint*/) override {
        currentSpawnPoint = spawnPoint;
    }

    /// Lowers the ball's speed and handling by its lead over the player; unless forced, at every sixth call.
    void EvaluateHandicap(float distance, bool forced);

    // Settings.
    bool setRandomSpeedOnAgent = false;
    float fuzzyInput = 0.0f;
    float slowFactor = 1.0f;
    float handicap01 = 0.5f;
    float distanceToStartHandlingDecay = -10.0f;  // m
    float maximumHandicapDistance = 70.0f;        // m
    float minimumSpeed01 = 0.72f;
    float minimumHandling01 = 0.4f;
    float minimumMaxTopSpeed01 = 0.6f;

    // State.
    float xValue = 1.0f;
    float yValue = 1.0f;
    float lastChangeTimestamp = 0.0f;
    float perpendicularOffsetMultiplier = 0.0f;
    int currentFrame = 0;

protected:
    void OnEpisodeBegin() override;
    void OnActionReceived(const Engine::Agents::ActionBuffer& actions) override;
    void Heuristic(Engine::Agents::ActionBuffer& actions) override;
    void AgentFixedUpdate() override;
    void OnBallSpawnpoint(Engine::Collider& collider) override;

private:
    bool DidFall();
    /// The stand-in's fall at its planned z; true when it fell.
    bool MockPlayerPlannedFall();
};

}  // namespace Vessa::AI
