#pragma once

#include "flow/modes/StateGameMode.h"

namespace Vessa {

/// The airtime mode of a pro mission: one level, and every flight of more than a fifth of a second adds its whole
/// length to the run's air time, which the finish gate hands to the mission. Falls respawn; nothing ends it early.
class StateGameAirtime final : public StateGameMode {
public:
    /// A flight must last longer than this to count.
    static constexpr float leastFlight = 0.2f;  // s

    StateGameAirtime(TelvaneX::StateMachine& stateMachine, SharedData& shared);

    void Reset() override;
    void FinishGame(bool completed) override;

    float totalAirtime = 0.0f;
    bool haveLiftOff = false;
    float currentAirtime = 0.0f;
    bool currentAirtimeStarted = false;

private:
    void ClearRunCounters() override;
    int ChooseLevelID() override;
    std::optional<LevelSetup> ChooseLevelSetup() override;
    void ShowModeHud(bool state) override;
    void RunRule() override;
    void FallRule() override;
    void FinishAtGate() override;
    void ShowFinish(bool completed) override;
    void ClearAirtime();
    void ClearFlight();
};

}  // namespace Vessa
