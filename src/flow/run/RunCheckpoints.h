#pragma once

#include <set>

namespace Engine {
class Collider;
}

namespace Vessa {

class StateGame;

/// Every spawnpoint of a campaign level is a checkpoint: reaching it moves the respawn point there, and pays what
/// waits on it, a spare ball while lives are missing, else a ticket.
class RunCheckpoints {
public:
    enum class Reward { Ball, Ticket };

    /// A full row of spare balls has no room for another.
    [[nodiscard]] static Reward RewardFor(int lives, int livesCapacity) {
        return lives >= livesCapacity ? Reward::Ticket : Reward::Ball;
    }

    explicit RunCheckpoints(StateGame& run) : run(run) {}

    /// Every active spawnpoint that has not been reached gets its reward again.
    void ResetSpawnpointRewards();
    void ClearSpawnpointRewards();
    /// Fills the run record's lists of the level's spawnpoints.
    void UpdateGameplayDataSpawnpoints();
    void Gameplay_OnSpawnpointReached(Engine::Collider& collider);
    /// The HUD's tickets show only while the rewards are tickets.
    void UpdateRewardsLook();

private:
    StateGame& run;
    std::set<int> waitingRewards;  // spawnpoint numbers
};

}  // namespace Vessa
