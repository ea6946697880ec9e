#pragma once

namespace Vessa {

class StateGame;

/// The portal to a bonus level on the campaign's level: the ball that rolls into it is stopped, the run saves itself
/// as the hub's resume record, with the checkpoint nearest the portal, and hands over to the bonus level.
class RunBonusPortal {
public:
    explicit RunBonusPortal(StateGame& run) : run(run) {}

    void Gameplay_OnBonusLevelReached();
    void OnRewardedSuccess_BonusPortalLevel();
    /// The number of the spawnpoint nearest the ball, the start (0) when none is nearer. Ties keep the earlier one.
    [[nodiscard]] int NearestSpawnpointNumber() const;

private:
    StateGame& run;
};

}  // namespace Vessa
