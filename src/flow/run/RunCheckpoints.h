#pragma once

#include <map>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {
class Collider;
}

namespace Vessa {

class StateGame;
class TicketSpawnpointController;
class VisualSphereLifeController;
class VisualSphereSpawnpointController;

/// Every spawnpoint of a campaign level is a checkpoint: reaching it moves the respawn point there, and pays what
/// waits on it: a spare ball, a copy of the player's own, while lives are missing, else a ticket. Both wait on each
/// checkpoint not yet reached; only the one that pays is shown.
class RunCheckpoints {
public:
    enum class Reward { Ball, Ticket };

    /// A full row of spare balls has no room for another.
    [[nodiscard]] static Reward RewardFor(int lives, int livesCapacity) {
        return lives >= livesCapacity ? Reward::Ticket : Reward::Ball;
    }

    explicit RunCheckpoints(StateGame& run) : run(run) {}

    /// Every active spawnpoint that has not been reached gets its ball and its ticket again.
    void ResetSpawnpointSpheres();
    /// Shows the balls or the tickets by the lives, and the HUD's tickets with the tickets; their number too when
    /// `updateTicketsValue`, else a count that runs is left to run.
    void UpdateSpawnpointSpheresStates(bool updateTicketsValue);
    /// Every waiting view goes back where it came from.
    void ClearSpawnpointSpheres();
    /// Fills the run record's lists of the level's spawnpoints.
    void UpdateGameplayDataSpawnpoints();
    void Gameplay_OnSpawnpointReached(Engine::Collider& collider);
    /// The rewards on their way to the HUD arrive at once, and the row shows the balls won.
    void LandFlights();

    /// The frame rate is measured from the start of a level that has not reported one, up to its first checkpoint.
    void StartFrameRateMeter(int levelID);
    void StopFrameRateMeter();

    [[nodiscard]] const std::map<int, Engine::Ref<VisualSphereSpawnpointController>>& WaitingBalls() const {
        return spawnpointSpheres;
    }
    [[nodiscard]] const std::map<int, Engine::Ref<TicketSpawnpointController>>& WaitingTickets() const {
        return spawnpointTickets;
    }

private:
    /// Pays the waiting ball, when it is shown: a life, unless the row is full.
    void CollectBall(int number);
    /// Pays the waiting ticket, when it is shown; true when one was.
    bool CollectTicket(int number);
    void ReportFrameRate(int levelID);

    StateGame& run;
    std::map<int, Engine::Ref<VisualSphereSpawnpointController>> spawnpointSpheres;  // by spawnpoint number
    std::map<int, Engine::Ref<TicketSpawnpointController>> spawnpointTickets;        // by spawnpoint number
    // The rewards sent to the HUD; those that have landed are gone or stand still.
    std::vector<Engine::Ref<VisualSphereLifeController>> flyingBalls;
    std::vector<Engine::Ref<TicketSpawnpointController>> flyingTickets;
    int loggedFPSLevel = 0;  // the level whose frame rate was reported last
};

}  // namespace Vessa
